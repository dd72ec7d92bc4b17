// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace filewrite {

// What to do where the name already is a symbolic link.
enum class LinkAtName {
    Replace, // the link is replaced by the new file, never followed
    Refuse,  // nothing is written: ELOOP
};

// A file written whole or not at all, with no link followed on the way: every file the program
// writes goes through here (a new one, such as the settings, too). The folder is opened
// once; every later step is relative to it, so a link turned in a shared folder meanwhile
// cannot lead the write onto another file. The new file is made under a fresh name beside the
// name, exclusively and never through a link, with the mode the old file had (owner-only when
// there was none), then written, brought to the disk, renamed over the name, and the folder
// brought to the disk too. On any failure the new file is removed and the old one stays as it
// was. Each step gives 0 or the errno that stopped it; saying it is the caller's.
class FileWriter {
public:
    // Replaces the file at `path` on commit.
    explicit FileWriter(std::string path, LinkAtName link = LinkAtName::Replace);
    // Makes a file of a name no file has yet, "stem" + a unique part + "suffix", in `folder`.
    static FileWriter Fresh(std::string folder, std::string stem, std::string suffix);
    ~FileWriter();
    FileWriter(FileWriter&& other) noexcept;
    FileWriter& operator=(FileWriter&&) = delete;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    int open();
    // The new file's descriptor, for writing, while open.
    int descriptor() const { return file_; }
    int write(std::string_view bytes);
    int commit();

    // The name the file has or will have after commit.
    const std::string& path() const { return path_; }

private:
    FileWriter() = default;
    int makeNewFile(const std::string& name, mode_t mode);
    int freshName();
    void discard();

    std::string path_;
    std::string folderPath_;
    std::string name_;
    std::string newName_;
    std::string freshStem_;
    std::string freshSuffix_;
    bool fresh_ = false;
    LinkAtName link_ = LinkAtName::Replace;
    int folder_ = -1;
    int file_ = -1;
};

// Replaces the file at `path` with `bytes` in one go; 0 or the errno that stopped it.
int WriteWholeFile(const std::string& path, std::string_view bytes,
                   LinkAtName link = LinkAtName::Replace);

} // namespace filewrite
