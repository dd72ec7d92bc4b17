// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFileReading.h"

#include "UserFileWords.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace userfiles {

namespace {

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

UserFileBytes unreadable(const QString& path, int error) {
    return {true, FileFault(path, Words::tr("cannot be read (%1)").arg(reason(error))), {}};
}

// What a path that is not a plain file is, for the user who put it there.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return Words::tr("this is a folder, not a file");
    if (S_ISFIFO(mode))
        return Words::tr("this is a pipe (FIFO), not a file: put a plain text file here");
    if (S_ISSOCK(mode))
        return Words::tr("this is a socket, not a file: put a plain text file here");
    return Words::tr("this is a device, not a file: put a plain text file here");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

UserFileBytes ReadUserFileBytes(const QString& path, qint64 largest, const char* tooLarge) {
    const QByteArray name = QFile::encodeName(path);
    struct stat facts = {};
    if (::stat(name.constData(), &facts) != 0)
        return errno == ENOENT || errno == ENOTDIR ? UserFileBytes{} : unreadable(path, errno);
    // A device is never opened: opening some of them does something.
    if (!S_ISREG(facts.st_mode))
        return {true, FileFault(path, kindOf(facts.st_mode)), {}};
    // Without blocking, and the kind checked again on what was opened: a FIFO put at the name
    // meanwhile would otherwise hold the open, and with it the start or the window, until
    // something writes to it.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0)
        return errno == ENOENT || errno == ENOTDIR ? UserFileBytes{} : unreadable(path, errno);
    if (::fstat(file.fd(), &facts) != 0)
        return unreadable(path, errno);
    if (!S_ISREG(facts.st_mode))
        return {true, FileFault(path, kindOf(facts.st_mode)), {}};
    QByteArray bytes;
    char block[16 * 1024];
    while (bytes.size() <= largest) {
        const ssize_t got = ::read(file.fd(), block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable(path, errno);
        if (got == 0)
            break;
        bytes.append(block, got);
    }
    if (bytes.size() > largest)
        return {true, FileFault(path, Words::tr(tooLarge).arg(largest / 1024)), {}};
    return {true, std::nullopt, bytes};
}

UserFileReading ReadUserFile(const QString& path, qint64 largest, const char* tooLarge) {
    const UserFileBytes file = ReadUserFileBytes(path, largest, tooLarge);
    if (!file.found || file.fault)
        return {file.found, file.fault, {}};
    return SplitUserFile(file.bytes, path);
}

UserFileReading SplitUserFile(const QByteArray& bytes, const QString& path) {
    UserFileReading reading{true, std::nullopt, {}};
    const QList<QByteArray> lines = bytes.split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        QByteArray raw = lines[number - 1];
        if (number == 1 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3); // the mark some editors put first
        if (raw.endsWith('\r'))
            raw.chop(1); // a line ended as on Windows
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = QString(utf8(raw)).trimmed();
        if (utf8.hasError())
            return {true, LineFault(path, number, Words::tr("the text is not UTF-8")), {}};
        if (!line.isEmpty() && !line.startsWith(u'#'))
            reading.lines.append({number, line});
    }
    return reading;
}

QString LineFault(const QString& path, int line, const QString& what) {
    return Words::tr("%1, line %2: %3").arg(path, QString::number(line), what);
}

QString FileFault(const QString& path, const QString& what) {
    return Words::tr("%1: %2").arg(path, what);
}

} // namespace userfiles
