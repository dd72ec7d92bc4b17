// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-handler event refuses a second handler instead of dropping the first without a word;
// wrapping is the one way to put something around it.
#include "Event.h"
#include "QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(NotifyEvent, ASecondHandlerIsRefusedAndTheFirstStays) {
    tk::NotifyEvent event;
    QStringList calls;
    event = [&calls](QObject*) { calls << QStringLiteral("first"); };
    EXPECT_THROW(
        event = [&calls](QObject*) { calls << QStringLiteral("second"); }, std::logic_error);
    tk::Raise(event, nullptr);
    EXPECT_EQ(calls, QStringList{QStringLiteral("first")});
}

TEST(NotifyEvent, WrappingRunsAroundTheHandlerWithItsSender) {
    tk::NotifyEvent event;
    QObject control;
    QStringList calls;
    event = [&calls, &control](QObject* sender) {
        EXPECT_EQ(sender, &control);
        calls << QStringLiteral("handler");
    };
    event.wrap([&calls](QObject* sender, const tk::NotifyHandler& handler) {
        calls << QStringLiteral("before");
        handler(sender);
        calls << QStringLiteral("after");
    });
    tk::Raise(event, &control);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("before"), QStringLiteral("handler"),
                                  QStringLiteral("after")}));
}

} // namespace
