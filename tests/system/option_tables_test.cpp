// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The command table and the new panel's options against every place that lists them: the real
// program's --help, both manual pages, the running panel's refusal and its bus interface, and
// the interface's installed description.
#include "BusNames.h"
#include "CommandTable.h"
#include "NewPanelOptions.h"
#include "PortWays.h"
#include "PrivateBus.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "TraceFormats.h"
#include "WidgetDriving.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Every option the program takes, by the tables: the answers and the report, then the rows.
QSet<QString> TableOptions() {
    QSet<QString> names{QStringLiteral("help"), QStringLiteral("version"),
                        QStringLiteral("diagnose")};
    for (const remote::CommandRow& row : remote::CommandRows())
        names << QString::fromLatin1(row.option);
    for (const NewPanelOption& row : NewPanelOptions())
        names << QString::fromLatin1(row.name);
    return names;
}

QSet<QString> Matches(const QString& text, const QRegularExpression& pattern) {
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(1);
    return found;
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The Panel interface's members in a description, one line each ("method Tune i:code:in").
QStringList PanelMembers(const QString& xml) {
    QStringList members;
    QXmlStreamReader reader(xml);
    bool inPanel = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto attribute = [&](const char* name) {
            return reader.attributes().value(QLatin1String(name)).toString();
        };
        if (reader.isStartElement() && reader.name() == QLatin1String("interface"))
            inPanel = attribute("name") == remote::PanelInterface;
        else if (reader.isEndElement() && reader.name() == QLatin1String("interface"))
            inPanel = false;
        else if (inPanel && reader.isStartElement() && reader.name() == QLatin1String("method"))
            members << QStringLiteral("method ") + attribute("name");
        else if (inPanel && reader.isStartElement() && reader.name() == QLatin1String("arg"))
            members.last() +=
                QStringLiteral(" %1:%2:%3")
                    .arg(attribute("type"), attribute("name"), attribute("direction"));
        else if (inPanel && reader.isStartElement() && reader.name() == QLatin1String("property"))
            members << QStringLiteral("property %1 %2 %3")
                           .arg(attribute("name"), attribute("type"), attribute("access"));
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    members.sort();
    return members;
}

// The paragraphs of a manual page's list of ways, in the section headed by the line given: each
// from its .TP to the next .TP, or to a .PP outside an indented block (.RS to .RE).
QStringList ManualWays(const QString& page, const QString& heading) {
    QStringList ways;
    bool inSection = false;
    bool inParagraph = false;
    int depth = 0;
    for (const QString& line : page.split(u'\n')) {
        if (line.startsWith(QLatin1String(".SH "))) {
            inSection = line == heading;
            inParagraph = false;
            continue;
        }
        if (!inSection)
            continue;
        if (line == QLatin1String(".TP")) {
            ways << QString();
            inParagraph = true;
        } else if (line == QLatin1String(".RS")) {
            ++depth;
        } else if (line == QLatin1String(".RE")) {
            --depth;
        } else if (line == QLatin1String(".PP") && depth == 0) {
            inParagraph = false;
        }
        if (inParagraph)
            ways.last() += line + u'\n';
    }
    return ways;
}

// The numbered list of ways in a markdown section: each item with its indented lines.
QStringList MarkdownWays(const QString& page, const QString& heading) {
    const QRegularExpression item(QStringLiteral(R"(^\d+\. )"));
    QStringList ways;
    bool inSection = false;
    bool inItem = false;
    for (const QString& line : page.split(u'\n')) {
        if (line.startsWith(u'#')) {
            inSection = line == heading;
            inItem = false;
            continue;
        }
        if (!inSection)
            continue;
        if (item.match(line).hasMatch()) {
            ways << QString();
            inItem = true;
        } else if (!line.isEmpty() && !line.startsWith(u' ')) {
            inItem = false;
        }
        if (inItem)
            ways.last() += line + u'\n';
    }
    return ways;
}

// The text from the first line that starts with `start` up to the next that starts with `next`.
QString Paragraph(const QString& text, const QString& start, const QString& next) {
    const qsizetype from = text.indexOf(QStringLiteral("\n") + start);
    if (from < 0)
        return {};
    const qsizetype to = text.indexOf(QStringLiteral("\n") + next, from + start.size() + 1);
    return text.mid(from, to < 0 ? -1 : to - from);
}

// The first group of each match, in order.
QStringList Listed(const QString& text, const QString& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text))
        found << match.captured(1);
    return found;
}

struct RunningPanel {
    PrivateBus bus;
    std::unique_ptr<ProgramRun> run;
    std::unique_ptr<QDBusConnection> connection;

    bool start() {
        if (bus.address.isEmpty())
            return false;
        run = std::make_unique<ProgramRun>(
            QStringList{}, QStringList{QStringLiteral("--simulate")}, QStringLiteral("C.UTF-8"),
            [&](QProcessEnvironment& environment) {
                environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
            });
        connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address, QStringLiteral("option-tables")));
        return run->started() && connection->isConnected() &&
               WaitUntil(
                   [&] {
                       return connection->interface()
                           ->isServiceRegistered(remote::PanelService)
                           .value();
                   },
                   10s);
    }

    ~RunningPanel() {
        if (run)
            run->terminate();
        connection.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("option-tables"));
    }
};

TEST(OptionTables, HelpAndBothManualPagesListEveryOptionAndNoOther) {
    QProcess help;
    help.start(QStringLiteral(DORVIKEL_BINARY), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    const QString helpText = QString::fromUtf8(help.readAllStandardOutput());
    const QRegularExpression helpOption(QStringLiteral(R"(^\s+(?:-\w, )?--([a-z-]+))"),
                                        QRegularExpression::MultilineOption);
    EXPECT_EQ(Matches(helpText, helpOption), TableOptions()) << helpText.toStdString();

    const QRegularExpression usageOption(QStringLiteral(R"(--([a-z-]+))"));
    QProcess mistake;
    mistake.start(QStringLiteral(DORVIKEL_BINARY), {QStringLiteral("--no-such-option")});
    ASSERT_TRUE(mistake.waitForFinished(10000));
    const QString usage = QString::fromUtf8(mistake.readAllStandardError()).section(u'\n', 1);
    QSet<QString> inUsage = TableOptions();
    inUsage -= QSet<QString>{QStringLiteral("help"), QStringLiteral("version"),
                             QStringLiteral("diagnose")};
    EXPECT_EQ(Matches(usage, usageOption), inUsage) << usage.toStdString();

    // The manual pages list an option as a tagged paragraph: .TP, then its name in bold, its
    // hyphens written as troff's minus (\-) as the dashes before it are.
    const QRegularExpression manualOption(
        QStringLiteral(R"(^\.TP\n\.B[IR]? .*?\\-\\-((?:[a-z]|\\-)+))"),
        QRegularExpression::MultilineOption);
    for (const char* page : {"dorvikel.1", "dorvikel.ru.1"}) {
        const QString text =
            FileText(QStringLiteral(DORVIKEL_SOURCE_DIR "/desktop/") + QLatin1String(page));
        ASSERT_FALSE(text.isEmpty()) << page;
        QSet<QString> listed;
        for (QString name : Matches(text, manualOption))
            listed << name.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        EXPECT_EQ(listed, TableOptions()) << page;
    }
}

// Each page that explains the ways to the port lists them as the table does, best first, and
// names a way's option in that way's paragraph.
TEST(OptionTables, BothManualPagesAndTheHardwarePageListEveryWayToThePort) {
    const struct {
        const char* file;
        const char* heading;
        QStringList (*ways)(const QString&, const QString&);
        const char* dashes; // an option's hyphens as the page writes them
    } pages[] = {{"desktop/dorvikel.1", ".SH PORT ACCESS", ManualWays, "\\-"},
                 {"desktop/dorvikel.ru.1", ".SH \"ДОСТУП К ПОРТУ\"", ManualWays, "\\-"},
                 {"docs/hardware.md", "## Reaching the real port", MarkdownWays, "-"}};
    for (const auto& page : pages) {
        const QString text = FileText(QStringLiteral(DORVIKEL_SOURCE_DIR "/") + page.file);
        ASSERT_FALSE(text.isEmpty()) << page.file;
        const QStringList ways = page.ways(text, QString::fromUtf8(page.heading));
        ASSERT_EQ(static_cast<std::size_t>(ways.size()), io::PortWays().size()) << page.file;
        for (qsizetype i = 0; i < ways.size(); ++i) {
            const io::PortWayRow& way = io::PortWays()[static_cast<std::size_t>(i)];
            if (way.option == nullptr)
                continue;
            const QString dashes = QString::fromLatin1(page.dashes);
            const QString option =
                dashes + dashes + QString::fromLatin1(way.option).replace(u'-', dashes);
            EXPECT_TRUE(ways[i].contains(option))
                << page.file << ": way " << i + 1 << " does not name " << option.toStdString()
                << ":\n"
                << ways[i].toStdString();
        }
    }
}

// --record's help names every trace format's ending; both manual pages and the trace page list
// the formats as the table does, an ending each, in its order.
TEST(OptionTables, HelpBothManualPagesAndTheTracePageListEveryTraceFormat) {
    QStringList endings;
    for (const trace::TraceFormatRow& row : trace::TraceFormats())
        endings << QString::fromLatin1(row.ending);

    QProcess help;
    help.start(QStringLiteral(DORVIKEL_BINARY), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    const QString record = Paragraph(QString::fromUtf8(help.readAllStandardOutput()),
                                     QStringLiteral("  --record "), QStringLiteral("  -"))
                               .simplified();
    ASSERT_FALSE(record.isEmpty());
    for (const QString& ending : endings)
        EXPECT_TRUE(record.contains(QStringLiteral(" a ") + ending + QStringLiteral(" file")))
            << ending.toStdString() << " not in --help:" << record.toStdString();

    for (const char* page : {"dorvikel.1", "dorvikel.ru.1"}) {
        const QString text =
            FileText(QStringLiteral(DORVIKEL_SOURCE_DIR "/desktop/") + QLatin1String(page));
        const QString paragraph =
            Paragraph(text, QStringLiteral(".BI \\-\\-record "), QStringLiteral(".TP"));
        EXPECT_EQ(Listed(paragraph, QStringLiteral(R"(^\.B (\.[a-z0-9]+)$)")), endings) << page;
    }
    const QString section =
        Paragraph(FileText(QStringLiteral(DORVIKEL_SOURCE_DIR "/docs/trace.md")),
                  QStringLiteral("## Recording the port"), QStringLiteral("## "));
    EXPECT_EQ(Listed(section, QStringLiteral(R"(^- `(\.[a-z0-9]+)`)")), endings);
}

// Each option only a new panel takes is refused by name while a panel runs, before the second
// start touches the port; a row added without a value here fails here.
TEST(OptionTables, ARunningPanelRefusesEachNewPanelOptionByName) {
    QTemporaryDir folder;
    const QMap<QString, QString> values{
        {QStringLiteral("device"), QStringLiteral("/dev/parport9")},
        {QStringLiteral("stations"), folder.filePath(QStringLiteral("stations"))},
        {QStringLiteral("record"), folder.filePath(QStringLiteral("trace.vcd"))},
        {QStringLiteral("record-gaps"), QStringLiteral("hold")}};
    RunningPanel panel;
    ASSERT_TRUE(panel.start());
    for (const NewPanelOption& row : NewPanelOptions()) {
        const QString option = QStringLiteral("--") + QString::fromLatin1(row.name);
        QStringList arguments{option};
        if (row.valueName != nullptr) {
            ASSERT_TRUE(values.contains(QString::fromLatin1(row.name)))
                << "no value for " << row.name;
            arguments << values.value(QString::fromLatin1(row.name));
        }
        QProcess second;
        QProcessEnvironment environment = panel.run->process.processEnvironment();
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(DORVIKEL_BINARY), arguments);
        ASSERT_TRUE(second.waitForFinished(20000)) << row.name;
        const QString said = QString::fromUtf8(second.readAllStandardError());
        EXPECT_EQ(second.exitCode(), 2) << row.name << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("only a new panel takes ") + option))
            << said.toStdString();
    }
    EXPECT_FALSE(QFile::exists(values.value(QStringLiteral("record"))));
}

// The installed description is the interface the panel serves, member for member, and every
// command of the table is one of its methods. Beside them: Activate, and TuneFrequency, which
// --tune with a frequency becomes.
TEST(OptionTables, TheInstalledInterfaceDescriptionIsWhatThePanelServes) {
    RunningPanel panel;
    ASSERT_TRUE(panel.start());
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        remote::PanelService, remote::ObjectPath,
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    const QDBusMessage reply = panel.connection->call(introspect, QDBus::Block, 10000);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const QStringList served = PanelMembers(reply.arguments().value(0).toString());
    const QStringList described = PanelMembers(
        FileText(QStringLiteral(DORVIKEL_SOURCE_DIR "/desktop/org.dorvikel.dorvikel.Panel.xml")));
    ASSERT_FALSE(described.isEmpty());
    EXPECT_EQ(served, described);

    QSet<QString> methods =
        Matches(described.join(u'\n'), QRegularExpression(QStringLiteral(R"(^method (\w+))"),
                                                          QRegularExpression::MultilineOption));
    // The methods no option of the table becomes by itself: the raise, the tune by frequency
    // (one of --tune's two) and the seek.
    QSet<QString> commands{remote::ActivateMethod, remote::TuneFrequencyMethod, remote::SeekMethod};
    for (const remote::CommandRow& row : remote::CommandRows())
        commands << QString::fromLatin1(row.busMethod);
    EXPECT_EQ(methods, commands);
}

} // namespace
