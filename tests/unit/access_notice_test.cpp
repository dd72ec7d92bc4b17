// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The notice shown when the real port cannot be reached: where it goes, and its commands.
#include "AccessNotice.h"
#include "PortAccess.h"
#include "QtPrinters.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char* name;
    QRect screen;
    QRect panel;
    QSize notice;
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class Place : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Place, BesideThePanelElseCoveringLeastOfIt) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(NoticePlace(c.screen, c.panel, c.notice), c.expected);
}

// The panel at scale 1 is about 330 x 270 pixels, at scale 2 about 660 x 540.
INSTANTIATE_TEST_SUITE_P(
    AccessNotice, Place,
    ::testing::Values(
        PlaceCase{"Right", {0, 0, 1280, 900}, {200, 55, 330, 270}, {500, 260}, {538, 55}},
        PlaceCase{"Below", {0, 0, 1024, 768}, {200, 55, 330, 270}, {500, 260}, {200, 333}},
        PlaceCase{"Left", {0, 0, 1024, 768}, {520, 300, 330, 470}, {500, 260}, {12, 300}},
        PlaceCase{"Above", {0, 0, 800, 900}, {100, 500, 660, 400}, {500, 260}, {100, 232}},
        // Scale 2 on 1280 x 900: nowhere free; below, pushed up onto the screen, covers least.
        PlaceCase{"Scale2", {0, 0, 1280, 900}, {398, 110, 660, 540}, {1000, 520}, {280, 380}},
        // A panel filling the work area under a top bar: the notice stays in the work area.
        PlaceCase{
            "WithinTheWorkArea", {0, 30, 1280, 870}, {0, 30, 1270, 860}, {400, 200}, {0, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

// A command keeps to one line however long its path, and can be selected: the notice of a
// program built in the user's home, which proposes a root-owned copy.
TEST(AccessNotice, CommandsKeepToOneLineAndCanBeSelected) {
    QWidget panel;
    panel.resize(330, 270);
    panel.show();
    const QString path = QStringLiteral("/home/a-radio-amateur/projects/receiver/build/dorvikel");
    io::PortAccess refused;
    refused.refusals = {"Direct port access was refused (ioperm: Operation not permitted)."};
    ShowAccessNotice(&panel,
                     QString::fromStdString(io::RefusalNotice(refused, {path.toStdString()})));
    auto* box = panel.findChild<QMessageBox*>(QStringLiteral("AccessNotice"));
    ASSERT_NE(box, nullptr);
    QLabel* text = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("sudo ")))
            text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);

    QTextDocument shown;
    shown.setDefaultFont(text->font());
    shown.setHtml(text->text());
    shown.setTextWidth(text->contentsRect().width());
    shown.documentLayout()->documentSize(); // lays the text out as the label does
    int commands = 0;
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QStringLiteral("sudo ")))
            continue;
        ++commands;
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    EXPECT_EQ(commands, 3);
    EXPECT_TRUE(shown.toPlainText().contains(
        QStringLiteral("sudo install -o root -g root -m 0755 ") + path +
        QStringLiteral(" /usr/local/bin/dorvikel\nsudo setcap cap_sys_rawio+ep "
                       "/usr/local/bin/dorvikel")))
        << shown.toPlainText().toStdString();
    box->close();
}

} // namespace
