// SPDX-FileCopyrightText: 2027 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// "Save..." of the trace asks the desktop's file chooser portal, on a bus of the test's own
// with a fake portal on it: the file the portal names is saved, taken strictly as a local
// file; where no portal answers, the panel's own dialog asks.
#include "Edit.h"
#include "FakePortal.h"
#include "PanelFixture.h"
#include "PrivateBus.h"
#include "TraceCanvas.h"
#include "TraceWindow.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

const QString CsvType = QStringLiteral("Comma-separated values (*.csv)");

class PortalSaveTest : public PanelTest {
protected:
    explicit PortalSaveTest(bool withPortal = true) {
        if (withPortal) {
            portal.emplace(bus.address);
            // A dialog of the panel's own where the portal should ask is noted and closed, so
            // that such a fault fails the test instead of hanging it.
            QObject::connect(&watch, &QTimer::timeout, [this] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    ownDialogShown = true;
                    modal->close();
                }
            });
            watch.start(5);
        }
        client = QDBusConnection::connectToBus(bus.address, QStringLiteral("panel-side"));
        form->askFilesOn(client);
        show();
        form->Edit1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        window = form->traceWindow();
        port.setReading(io::DataPort, 5);
        timers.advanceStepwise(3ms);
    }
    ~PortalSaveTest() override {
        form.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("panel-side"));
    }

    void pressSave() {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("TraceSave")),
                          Qt::LeftButton);
    }

    // Waits for the portal to have been asked `count` times, and no dialog of the panel's own
    // to have come up.
    bool asked(int count) {
        return WaitUntil([&] { return portal->questions().size() >= count; }, 5s) &&
               !ownDialogShown;
    }

    QStringList filesIn(const QTemporaryDir& folder) const {
        return QDir(folder.path()).entryList(QDir::Files);
    }

    PrivateBus bus;
    std::optional<FakePortal> portal;
    QTimer watch;
    bool ownDialogShown = false;
    QDBusConnection client{QStringLiteral("unset")};
    traceview::TraceWindow* window = nullptr;
};

TEST_F(PortalSaveTest, ThePortalIsAskedTheMonitorReadsOnAndTheChosenFileIsSaved) {
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(portal->ready());
    pressSave();
    ASSERT_TRUE(asked(1));
    // Nothing of the panel's own was made: the portal's dialog is another process's window.
    EXPECT_EQ(form->findChild<QFileDialog*>(), nullptr);
    std::int64_t reads = 0;
    const trace::Subscription counting =
        form->monitorSamples().listen([&reads](const trace::MonitorSample&) { ++reads; });
    port.setReading(io::DataPort, 6);
    timers.advanceStepwise(5ms);
    EXPECT_EQ(reads, 5);

    const FakePortal::Question& question = portal->questions().first();
    EXPECT_EQ(question.sender, client.baseService());
    EXPECT_EQ(question.title, "Save the trace");
    EXPECT_EQ(question.options.value("current_name").toString(), "trace.vcd");
    EXPECT_TRUE(question.options.value("modal").toBool());
    EXPECT_EQ(question.options.value("current_folder").toByteArray(),
              QFile::encodeName(QDir::currentPath()) + '\0');
    EXPECT_EQ(question.filtersSignature, "a(sa(us))");

    QTemporaryDir folder;
    portal->answer(0, {QUrl::fromLocalFile(folder.filePath("chosen.csv")).toString()}, CsvType);
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(folder.filePath("chosen.csv")); }, 5s));
    QFile file(folder.filePath("chosen.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    EXPECT_THAT(text, HasSubstr(",888,5,\n"));
    EXPECT_THAT(text, HasSubstr(",888,6,\n"));
    EXPECT_EQ(QApplication::focusWidget(), window->canvas());
    EXPECT_TRUE(errors.messages.isEmpty());

    // The next asking opens in the folder the file went to.
    pressSave();
    ASSERT_TRUE(asked(2));
    EXPECT_EQ(portal->questions().last().options.value("current_folder").toByteArray(),
              QFile::encodeName(folder.path()) + '\0');
}

struct AnswerCase {
    const char* name;
    uint response;
    const char* uri; // {dir}: the test's folder
    const char* type;
    const char* saved; // the one file written, or nothing
};

void PrintTo(const AnswerCase& answer, std::ostream* out) {
    *out << answer.name;
}

class PortalAnswer : public PortalSaveTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PortalAnswer, OnlyALocalFileIsWrittenAndAnythingElseIsSaid) {
    ASSERT_TRUE(portal->ready());
    const AnswerCase& answer = GetParam();
    QTemporaryDir folder;
    // In the test's folder, so that a name taken as relative would be seen there.
    const QString working = QDir::currentPath();
    const auto back = qScopeGuard([&working] { QDir::setCurrent(working); });
    QDir::setCurrent(folder.path());
    pressSave();
    ASSERT_TRUE(asked(1));
    const QString uri =
        QString::fromUtf8(answer.uri).replace(QStringLiteral("{dir}"), folder.path());
    ASSERT_NE(QApplication::focusWidget(), window->canvas());
    portal->answer(answer.response, {uri}, QString::fromUtf8(answer.type));
    // Taken, whatever it was: the diagram has the focus back.
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == window->canvas(); }, 5s));
    if (*answer.saved) {
        EXPECT_EQ(filesIn(folder), QStringList{QString::fromUtf8(answer.saved)});
        EXPECT_TRUE(errors.messages.isEmpty());
        return;
    }
    EXPECT_TRUE(filesIn(folder).isEmpty());
    ASSERT_EQ(errors.messages.size(), answer.response == 0 ? 1 : 0);
    if (answer.response == 0) {
        // Named as it came, so that the user sees what the desktop answered.
        EXPECT_THAT(errors.messages.front().toStdString(), HasSubstr(uri.toStdString()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PortalAnswer,
    ::testing::Values(AnswerCase{"WithItsEnding", 0, "file://{dir}/a.vcd", "", "a.vcd"},
                      AnswerCase{"NoEndingTheCsvType", 0, "file://{dir}/b",
                                 "Comma-separated values (*.csv)", "b.csv"},
                      AnswerCase{"NoEndingNoType", 0, "file://{dir}/c", "", "c.vcd"},
                      AnswerCase{"EncodedName", 0, "file://{dir}/with%20space.vcd", "",
                                 "with space.vcd"},
                      AnswerCase{"Cancelled", 1, "", "", ""},
                      AnswerCase{"EndedByThePortal", 2, "", "", ""},
                      AnswerCase{"AnotherComputer", 0, "file://elsewhere{dir}/d.vcd", "", ""},
                      AnswerCase{"NotAFileAddress", 0, "https://example.org{dir}/e.vcd", "", ""},
                      AnswerCase{"WithAQuery", 0, "file://{dir}/f.vcd?x=1", "", ""},
                      AnswerCase{"AFolder", 0, "file://{dir}/", "", ""},
                      AnswerCase{"NoAddressAtAll", 0, "g.vcd", "", ""},
                      AnswerCase{"ANulInTheName", 0, "file://{dir}/h%00.vcd", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Another program on the bus cannot answer for the portal: only the portal's own answer is
// taken.
TEST_F(PortalSaveTest, AnAnswerFromAnotherConnectionIsNotTaken) {
    ASSERT_TRUE(portal->ready());
    QTemporaryDir folder;
    pressSave();
    ASSERT_TRUE(asked(1));
    QDBusConnection other = QDBusConnection::connectToBus(bus.address, QStringLiteral("other"));
    const auto disconnect =
        qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("other")); });
    QDBusMessage forged = QDBusMessage::createTargetedSignal(
        client.baseService(), portal->questions().first().handle,
        QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    forged << 0u
           << QVariantMap{
                  {QStringLiteral("uris"),
                   QStringList{QUrl::fromLocalFile(folder.filePath("forged.vcd")).toString()}}};
    ASSERT_TRUE(other.send(forged));
    portal->answer(0, {QUrl::fromLocalFile(folder.filePath("real.vcd")).toString()});
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(folder.filePath("real.vcd")); }, 5s));
    EXPECT_EQ(filesIn(folder), QStringList{"real.vcd"});
}

class NoPortal : public PortalSaveTest {
protected:
    NoPortal() : PortalSaveTest(false) {}
};

// Where no portal runs, the bus turns the question down and the panel's own dialog asks, by
// keys as ever; the next Save goes to it at once.
TEST_F(NoPortal, ThePanelsOwnDialogAsks) {
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir folder;
    const QString working = QDir::currentPath();
    const auto back = qScopeGuard([&working] { QDir::setCurrent(working); });
    QDir::setCurrent(folder.path());
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        bool typed = false;
        std::function<void()> whenUp;
        whenUp = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(1, form.get(), whenUp);
                return;
            }
            typed = true;
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::fromLatin1(name));
            QTest::keyClick(field, Qt::Key_Return);
        };
        QTimer::singleShot(0, form.get(), whenUp);
        pressSave();
        ASSERT_TRUE(WaitUntil([&] { return typed && !QApplication::activeModalWidget(); }, 5s));
    }
    EXPECT_EQ(filesIn(folder), (QStringList{"first.vcd", "second.vcd"}));
    EXPECT_TRUE(errors.messages.isEmpty());
}

} // namespace
