/*
 * Turns a user's text file into numbered, trimmed lines, or into one fault text ready to show.
 * ReadUserFile checks the path and the size, then hands the bytes to SplitUserFile, which also
 * works alone on bytes already in memory. The first fault ends the reading and no lines are
 * returned with it.
 */
#include "UserFile.h"

#include "Words.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace stations {

UserFileReading ReadUserFile(const QString& path, qint64 largest, const char* tooLarge) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (QFileInfo(path).isDir())
        return {true, FileFault(path, Words::tr("this is a folder, not a file")), {}};
    if (!file.open(QIODevice::ReadOnly))
        return {
            true, FileFault(path, Words::tr("cannot be read (%1)").arg(file.errorString())), {}};
    // One byte more than allowed is asked for, so a file of exactly `largest` bytes passes and a
    // longer one is noticed without reading the rest of it.
    const QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return {
            true, FileFault(path, Words::tr("cannot be read (%1)").arg(file.errorString())), {}};
    if (bytes.size() > largest)
        return {true, FileFault(path, Words::tr(tooLarge).arg(largest / 1024)), {}};
    return SplitUserFile(bytes, path);
}

UserFileReading SplitUserFile(const QByteArray& bytes, const QString& path) {
    UserFileReading reading{true, std::nullopt, {}};
    // Splitting before decoding cannot cut a character in two: in UTF-8 the byte 0x0A never occurs
    // inside a longer sequence.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        QByteArray raw = lines[number - 1];
        if (number == 1 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3); // the mark some editors put first
        if (raw.endsWith('\r'))
            raw.chop(1); // a line ended as on Windows
        // A new decoder for each line makes hasError speak of that line alone, so the fault
        // carries the right number.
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

} // namespace stations
