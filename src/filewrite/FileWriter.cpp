// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWriter.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace filewrite {
namespace {

// Replaces a file by writing its successor beside it and renaming that over the name, or makes a
// new file under a unique name. The calls go open, write as often as needed, then commit; write
// and commit give EBADF when no file is open. The two descriptors and the new file's name are the
// state these steps share, and discard clears it after a failed open or commit, at the end of a
// good commit and on destruction.
constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
constexpr int Attempts = 100;

// A part of a name no other process guesses: the kernel's randomness, or the clock where the
// kernel has none to give yet.
std::string uniquePart() {
    std::uint64_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != sizeof value) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        // The nanoseconds stay below 2^30 and the process number starts at bit 32, so the two do
        // not overlap: two processes reading the same instant still get different values.
        value = static_cast<std::uint64_t>(now.tv_nsec) ^
                (static_cast<std::uint64_t>(::getpid()) << 32U);
    }
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string part;
    // Ten digits in base 36, the lowest first: a value of 37 gives "11" and then eight zeros.
    for (int i = 0; i < 10; ++i, value /= 36)
        part += Digits[value % 36];
    return part;
}

} // namespace

FileWriter::FileWriter(std::string path, LinkAtName link) : path_(std::move(path)), link_(link) {
    const auto slash = path_.find_last_of('/');
    // "/etc/x" gives the folder "/etc", "/x" gives "/" and plain "x" gives "."; "a/" leaves the
    // name empty, which open refuses.
    folderPath_ = slash == std::string::npos ? std::string(".")
                  : slash == 0               ? std::string("/")
                                             : path_.substr(0, slash);
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

FileWriter FileWriter::Fresh(std::string folder, std::string stem, std::string suffix) {
    FileWriter writer;
    writer.fresh_ = true;
    writer.folderPath_ = std::move(folder);
    writer.freshStem_ = std::move(stem);
    writer.freshSuffix_ = std::move(suffix);
    return writer;
}

FileWriter::~FileWriter() {
    discard();
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : path_(std::move(other.path_)), folderPath_(std::move(other.folderPath_)),
      name_(std::move(other.name_)), newName_(std::move(other.newName_)),
      freshStem_(std::move(other.freshStem_)), freshSuffix_(std::move(other.freshSuffix_)),
      fresh_(other.fresh_), link_(other.link_), folder_(std::exchange(other.folder_, -1)),
      file_(std::exchange(other.file_, -1)) {
    // A moved-from string may still hold text. Emptied here, and with both descriptors at -1, the
    // other object has nothing to close or remove when it is destroyed.
    other.newName_.clear();
}

int FileWriter::open() {
    discard();
    folder_ = ::open(folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        return errno;
    if (fresh_)
        return freshName();
    if (name_.empty() || name_ == "." || name_ == "..") {
        discard();
        return EISDIR;
    }
    mode_t mode = OwnerOnly;
    struct stat old = {};
    // Looks at the name itself and not at a link's target, so that a link can be recognised and
    // refused.
    if (::fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        const int refusal = S_ISDIR(old.st_mode)                                  ? EISDIR
                            : S_ISLNK(old.st_mode) && link_ == LinkAtName::Refuse ? ELOOP
                                                                                  : 0;
        if (refusal != 0) {
            discard();
            return refusal;
        }
        // Only a regular file passes its mode on; a link being replaced leaves owner-only. The
        // mask keeps the nine permission bits, so 04755 becomes 0755.
        if (S_ISREG(old.st_mode))
            mode = old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    } else if (errno != ENOENT) {
        // Saved first, because the calls in discard may change errno.
        const int error = errno;
        discard();
        return error;
    }
    int rc = EEXIST;
    // Only a name already taken is worth another try with a new unique part; any other error ends
    // the loop at once.
    for (int attempt = 0; attempt < Attempts && rc == EEXIST; ++attempt)
        rc = makeNewFile('.' + name_ + '.' + uniquePart(), mode);
    if (rc != 0)
        discard();
    return rc;
}

// The visible name itself is made exclusively: nothing was there to replace.
int FileWriter::freshName() {
    int rc = EEXIST;
    for (int attempt = 0; attempt < Attempts && rc == EEXIST; ++attempt) {
        name_ = freshStem_ + uniquePart() + freshSuffix_;
        rc = makeNewFile(name_, OwnerOnly);
    }
    if (rc != 0) {
        discard();
        return rc;
    }
    path_ = folderPath_ + '/' + name_;
    return 0;
}

int FileWriter::makeNewFile(const std::string& name, mode_t mode) {
    file_ = ::openat(folder_, name.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
    if (file_ < 0)
        return errno;
    // Set only once the file has been made here, so that discard cannot remove a file that already
    // had this name. It is set before the mode is changed, so a failure there still gets the file
    // removed.
    newName_ = name;
    // The umask narrows what open gives; the old file's mode is kept as it was.
    return ::fchmod(file_, mode) == 0 ? 0 : errno;
}

int FileWriter::write(std::string_view bytes) {
    if (file_ < 0)
        return EBADF;
    while (!bytes.empty()) {
        // The system may take only part: if 4 of 10 bytes are written, the loop goes on with the
        // other 6.
        const ssize_t wrote = ::write(file_, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return 0;
}

int FileWriter::commit() {
    if (file_ < 0)
        return EBADF;
    // The contents reach the disk before the rename, so that after a crash the name does not stand
    // for a file whose bytes were never stored.
    int rc = ::fsync(file_) == 0 ? 0 : errno;
    if (::close(std::exchange(file_, -1)) != 0 && rc == 0)
        rc = errno;
    if (rc == 0 && !fresh_ && ::renameat(folder_, newName_.c_str(), folder_, name_.c_str()) != 0)
        rc = errno;
    if (rc != 0) {
        discard();
        return rc;
    }
    // The file now stands under its final name. Without this, the discard below would remove a
    // file made by Fresh, whose new name is the final one.
    newName_.clear();
    // The rename is on the disk only once the folder is; a file system that cannot sync a
    // folder (EINVAL) has nothing more to give.
    if (::fsync(folder_) != 0 && errno != EINVAL)
        rc = errno;
    discard();
    return rc;
}

void FileWriter::discard() {
    if (file_ >= 0)
        ::close(std::exchange(file_, -1));
    // Needs the folder still open, as the name is relative to it; that is why the folder is closed
    // last.
    if (!newName_.empty() && folder_ >= 0)
        ::unlinkat(folder_, newName_.c_str(), 0);
    newName_.clear();
    if (folder_ >= 0)
        ::close(std::exchange(folder_, -1));
}

int WriteWholeFile(const std::string& path, std::string_view bytes, LinkAtName link) {
    FileWriter file(path, link);
    int rc = file.open();
    if (rc == 0)
        rc = file.write(bytes);
    if (rc == 0)
        rc = file.commit();
    return rc;
}

} // namespace filewrite
