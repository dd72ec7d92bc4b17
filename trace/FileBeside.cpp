/*
 * Writes a file's new contents under a temporary name in the same folder and renames it over the
 * target, so the path shows either the old contents or the new. open comes first, then the
 * writing, then commit; the destructor discards what was not committed. The folder's descriptor
 * stays open between them, so creating, renaming and removing act on one folder even if its path
 * changes meanwhile.
 */
#include "FileBeside.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace trace {
namespace {

QString lastError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

FileBeside::FileBeside(QString path) : path_(std::move(path)) {}

FileBeside::~FileBeside() {
    discard();
}

std::optional<QString> FileBeside::open() {
    const QFileInfo info(path_);
    folder_ = ::open(QFile::encodeName(info.absolutePath()).constData(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        return lastError();
    const QByteArray base = QFile::encodeName(info.fileName());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For log.txt and the random number 35 the name is .log.txt.z. O_EXCL refuses a name
        // already taken, and only that error leads to another try.
        newName_ =
            '.' + base + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        const int fd = ::openat(folder_, newName_.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
                return std::nullopt;
            ::close(fd);
            break;
        }
        if (errno != EEXIST)
            break;
    }
    QString reason = lastError();
    newName_.clear();
    return reason;
}

std::optional<QString> FileBeside::commit() {
    // A write that failed on the way (a full disk, the file size limit) leaves its error even
    // where the last buffered part reaches the disk.
    if (file_.error() != QFileDevice::NoError || !file_.flush()) {
        // Taken before discard, which closes the file and with it clears the error.
        QString reason = file_.errorString();
        discard();
        return reason;
    }
    // Synced before the rename, or a crash could leave the target's name on contents that never
    // reached the disk.
    if (::fsync(file_.handle()) != 0 ||
        ::renameat(folder_, newName_.constData(), folder_,
                   QFile::encodeName(QFileInfo(path_).fileName()).constData()) != 0) {
        QString reason = lastError();
        discard();
        return reason;
    }
    // The temporary name is gone after the rename; cleared, it leaves discard nothing to unlink.
    newName_.clear();
    discard();
    return std::nullopt;
}

// Can run twice, as it does after commit and again in the destructor: the name is then empty and
// the folder -1. The unlink needs the folder still open.
void FileBeside::discard() {
    file_.close();
    if (!newName_.isEmpty())
        ::unlinkat(folder_, newName_.constData(), 0);
    newName_.clear();
    if (folder_ >= 0)
        ::close(folder_);
    folder_ = -1;
}

} // namespace trace
