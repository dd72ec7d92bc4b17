// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortLossNotice.h"

#include "AccessNotice.h"
#include "FallbackPort.h"
#include "PortAccess.h"
#include "StandardStreams.h"
#include "Unit1.h"

#include <QCoreApplication>

// Registers a callback with the port and returns; nothing is shown until a fallback happens. The
// callback joins the port's reason and the advice to restart into one text, then gives it to
// standard error, the form and a notice in turn.
void NoticePortLoss(io::FallbackPort& port, TForm1& form) {
    port.onFallback([&form](const std::string& reason) {
        const QString text =
            QString::fromStdString(reason) + QStringLiteral("\n\n") +
            QCoreApplication::translate("PortLossNotice", "The panel now drives its built-in "
                                                          "simulated receiver; restart it to use "
                                                          "the port again.");
        WriteText(stderr, QStringLiteral("dorvikel: ") + text + u'\n');
        // The start made this same call with the way first chosen; now it names the simulated
        // receiver.
        form.showPortWay(QString::fromStdString(io::DescribeWay(io::PortWay::Simulated)), text);
        ShowAccessNotice(&form, text);
    });
}
