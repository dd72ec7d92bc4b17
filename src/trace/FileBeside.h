#pragma once

#include <QFile>
#include <QString>
#include <optional>

namespace trace {

// A file written whole or not at all: a new file made beside the name and renamed over it at
// commit. The rename replaces whatever is at the name, a symbolic link included, and never
// follows one, so a link planted in a shared folder (/tmp) cannot turn the write onto another
// file; where the name is another user's, the rename is refused and nothing is written.
class FileBeside {
public:
    explicit FileBeside(QString path);
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // Makes the new file; says why not.
    std::optional<QString> open();
    QIODevice& device() { return file_; }
    // Brings the new file to the disk and puts it in the name's place; says why not, and then
    // leaves the name as it was.
    std::optional<QString> commit();

private:
    void discard();

    QString path_;
    int folder_ = -1;
    QByteArray newName_;
    QFile file_;
};

} // namespace trace
