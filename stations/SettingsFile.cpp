/*
 * Reads the settings file, whose one setting gives the carrier's pin and level. ReadSettingsFile
 * fetches the bytes within a size limit and hands them to ParseSettingsFile, which goes through
 * them line by line and needs the path only for its messages. A missing file, or one of blank
 * lines and # comments, gives neither a carrier nor a fault. The first fault ends the reading, and
 * no carrier comes back with it.
 */
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace stations {

namespace {

class Words {
    Q_DECLARE_TR_FUNCTIONS(stations)
};

// A settings file is a few lines: a file much larger is not one.
constexpr qint64 LargestSettingsFile = 64 * 1024;

SettingsReading fault(const QString& path, int line, const QString& what) {
    // One arg() call fills all three places, so a % in the path is not taken for a place of its
    // own.
    return {std::nullopt, Words::tr("%1, line %2: %3").arg(path, QString::number(line), what)};
}

SettingsReading fileFault(const QString& path, const QString& what) {
    return {std::nullopt, Words::tr("%1: %2").arg(path, what)};
}

} // namespace

SettingsReading ReadSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (QFileInfo(path).isDir())
        return fileFault(path, Words::tr("this is a folder, not a file"));
    if (!file.open(QIODevice::ReadOnly))
        return fileFault(path, Words::tr("cannot be read (%1)").arg(file.errorString()));
    // One byte past the limit is asked for: 65536 bytes pass, while 65537 show that the file is
    // too large.
    const QByteArray bytes = file.read(LargestSettingsFile + 1);
    if (file.error() != QFileDevice::NoError)
        return fileFault(path, Words::tr("cannot be read (%1)").arg(file.errorString()));
    if (bytes.size() > LargestSettingsFile)
        return fileFault(path, Words::tr("the file is larger than %1 KiB, which no settings "
                                         "file is")
                                   .arg(LargestSettingsFile / 1024));
    return ParseSettingsFile(bytes, path);
}

SettingsReading ParseSettingsFile(const QByteArray& bytes, const QString& path) {
    static const QRegularExpression carrierValue(
        QStringLiteral(R"(^pin\s+([0-9]+)\s+(high|low)$)"));
    SettingsReading reading;
    int carrierLine = 0;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        QByteArray raw = lines[number - 1];
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A new decoder for each line keeps hasError() to that line, and Stateless makes a
        // character cut off at the line's end an error. The decoding happens as the QString is
        // made, so hasError() must come after it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = QString(utf8(raw)).trimmed();
        if (utf8.hasError())
            return fault(path, number, Words::tr("the text is not UTF-8"));
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.left(equals).trimmed();
        // Without an '=', left(-1) gives the whole line, so a bare 'carrier' passes the name test
        // and is refused by equals < 0.
        if (equals < 0 || name != QLatin1String("carrier"))
            return fault(path, number,
                         Words::tr("'%1' is not a setting: the one setting is 'carrier = pin 10 "
                                   "high'")
                             .arg(line));
        if (carrierLine > 0)
            return fault(path, number,
                         Words::tr("the carrier is set again (first on line %1)").arg(carrierLine));
        const QString value = line.mid(equals + 1).trimmed();
        const QRegularExpressionMatch match = carrierValue.match(value);
        if (!match.hasMatch())
            return fault(
                path, number,
                Words::tr("the carrier is 'pin N high' or 'pin N low', not '%1'").arg(value));
        // Three digits or more become 0, which the list below refuses; the message still quotes
        // the digits as written.
        const int pin = match.captured(1).size() > 2 ? 0 : match.captured(1).toInt();
        if (pin != 10 && pin != 11 && pin != 12 && pin != 13 && pin != 15)
            return fault(path, number,
                         Words::tr("pin %1 is not a status pin: the carrier is on pin 10, 11, "
                                   "12, 13 or 15")
                             .arg(match.captured(1)));
        reading.carrier = CarrierPin{pin, match.captured(2) == QLatin1String("high")};
        // Lines count from 1, so 0 in carrierLine means that no carrier has been set yet.
        carrierLine = number;
    }
    return reading;
}

} // namespace stations
