/*
 * Turns a station list from text, a tuning code and a name on each line, into a StationTable and
 * back. Reading goes from ReadStationFile, which limits the size, to ParseStationFile, which stops
 * at the first fault and then gives no table. WriteStationFile saves what StationFileText makes,
 * and the parser skips the # line at the head of that text. A missing file gives neither a table
 * nor a fault, while a file with no station in it is a fault.
 */
#include "StationFile.h"

#include "StationNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace stations {

namespace {

// Gives the free functions here a tr() with the translation context 'stations'.
class Words {
    Q_DECLARE_TR_FUNCTIONS(stations)
};

StationFileReading fault(const QString& path, int line, const QString& what) {
    return {std::nullopt, Words::tr("%1, line %2: %3").arg(path, QString::number(line), what)};
}

StationFileReading fileFault(const QString& path, const QString& what) {
    return {std::nullopt, Words::tr("%1: %2").arg(path, what)};
}

bool blank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The code at the start of a line, or what is wrong with it.
std::optional<int> code(const QString& word, QString& wrong) {
    // The word has at least one character, since the caller takes it from the start of a trimmed
    // line that is not empty. Only 0 to 9 pass, so a sign or a digit of another script is refused.
    for (const QChar c : word)
        if (c < u'0' || c > u'9') {
            wrong = Words::tr("'%1' is not a tuning code: a line starts with a code from 0 to "
                              "255")
                        .arg(word);
            return std::nullopt;
        }
    // toInt gives 0 when a number overflows, which would pass as a code, so a word of four digits
    // or more counts as 256 and is refused.
    const int value = word.size() > 3 ? 256 : word.toInt();
    if (value > 255) {
        wrong = Words::tr("the code %1 is outside 0 to 255").arg(word);
        return std::nullopt;
    }
    return value;
}

} // namespace

StationFileReading ReadStationFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (QFileInfo(path).isDir())
        return fileFault(path, Words::tr("this is a folder, not a file"));
    if (!file.open(QIODevice::ReadOnly))
        return fileFault(path, Words::tr("cannot be read (%1)").arg(file.errorString()));
    const QByteArray bytes = file.read(LargestStationFile + 1);
    if (bytes.size() > LargestStationFile)
        return fileFault(path, Words::tr("the file is larger than %1 KiB, which no station list "
                                         "is")
                                   .arg(LargestStationFile / 1024));
    if (file.error() != QFileDevice::NoError)
        return fileFault(path, Words::tr("cannot be read (%1)").arg(file.errorString()));
    return ParseStationFile(bytes, path);
}

StationFileReading ParseStationFile(const QByteArray& bytes, const QString& path) {
    StationTable table;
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
            return fault(path, number, Words::tr("the text is not UTF-8"));
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        qsizetype end = 0;
        // For '42 Radio One' this stops at 2: the code is 42 and the name 'Radio One', its inner
        // blank kept.
        while (end < line.size() && !blank(line[end]))
            ++end;
        QString wrong;
        const std::optional<int> stationCode = code(line.left(end), wrong);
        if (!stationCode)
            return fault(path, number, wrong);
        const QString name = line.mid(end).trimmed();
        if (name.isEmpty())
            return fault(path, number,
                         Words::tr("the code %1 has no station's name after it").arg(*stationCode));
        if (const std::optional<QString> nameFault = NameFault(name, table))
            return fault(path, number, *nameFault);
        // Asked before the append, so the table never grows past MostStations and the fault names
        // the first line too many.
        if (table.size() == MostStations)
            return fault(path, number, Words::tr("more than %1 stations").arg(MostStations));
        table.append({name, *stationCode});
    }
    if (table.isEmpty())
        return fileFault(path, Words::tr("the file names no station"));
    return {table, {}};
}

// An empty table gives the # line alone, which ParseStationFile refuses as naming no station.
QByteArray StationFileText(const StationTable& table) {
    QByteArray text = "# DORVIKEL's stations: a tuning code from 0 to 255, blanks, the name.\n";
    for (const Station& station : table)
        text += QByteArray::number(station.code) + ' ' + station.name.toUtf8() + '\n';
    return text;
}

std::optional<QString> WriteStationFile(const QString& path, const StationTable& table) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Words::tr("the folder %1 could not be made").arg(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The result of write() is not looked at here: QSaveFile remembers a failed write, and
    // commit() then returns false and leaves the old file in place.
    file.write(StationFileText(table));
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace stations
