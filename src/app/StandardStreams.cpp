// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardStreams.h"

#include "VisibleText.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <string>
#include <unistd.h>

namespace {

std::string codeset = "UTF-8";

// The text in the terminal's character set; UTF-8 where that cannot be had.
QByteArray encoded(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    if (codeset == "UTF-8")
        return utf8;
    const iconv_t converter = iconv_open((codeset + "//TRANSLIT").c_str(), "UTF-8");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's own value for a failure
    if (converter == reinterpret_cast<iconv_t>(-1))
        return utf8;
    // A transliteration is at most a few bytes for each byte of UTF-8.
    QByteArray out(utf8.size() * 4 + 16, '\0');
    char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(converter, &in, &inLeft, &at, &outLeft);
    iconv_close(converter);
    if (rc == static_cast<std::size_t>(-1))
        return utf8;
    out.truncate(at - out.data());
    return out;
}

// Formatted as Qt's own handler formats it (QT_MESSAGE_PATTERN included); a fatal message still
// ends the program, as Qt ends it after the handler.
void writeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString formatted = qFormatLogMessage(type, context, message);
    if (!formatted.isNull())
        WriteText(stderr, formatted + u'\n');
}

} // namespace

void SetUpStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDWR); // the lowest free number: this one
    // Only a locale that exists and names an eight-bit character set (KOI8-R, CP1251) changes
    // anything: the C locale's ASCII is taken for UTF-8, as Qt takes it.
    if (std::setlocale(LC_ALL, "") != nullptr &&
        std::string(nl_langinfo(CODESET)) != "ANSI_X3.4-1968")
        codeset = nl_langinfo(CODESET);
    qInstallMessageHandler(writeQtMessage);
}

bool WriteText(std::FILE* stream, const QString& text) {
    // A file's line, a bus's answer or an argument quoted in a message must not move the cursor,
    // retitle the terminal or turn the line around it.
    const QByteArray bytes = encoded(tk::Visible(text, tk::LineBreaks::Kept));
    const bool written = std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
                         static_cast<std::size_t>(bytes.size());
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

void SayRemark(const std::string& text) {
    WriteText(stderr, QStringLiteral("dorvikel: ") + QString::fromStdString(text) + u'\n');
}
