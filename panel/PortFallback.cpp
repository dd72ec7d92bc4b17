/*
 * Registers what happens when the real port gives way: one text, built from the reason, goes to
 * standard error, the window and a notice.
 */
#include "PortFallback.h"

#include "AccessNotice.h"
#include "FallbackPort.h"
#include "PortAccess.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <cstdio>

void FollowPortFallback(io::FallbackPort& port, TForm1& form) {
    // Holds the form by reference and touches widgets, so the form must outlive the callback,
    // which has to run on the GUI thread.
    port.onFallback([&form](const std::string& reason) {
        const QString text =
            QString::fromStdString(reason) + QStringLiteral("\n\n") +
            QCoreApplication::translate("PortFallback", "The panel now drives its built-in "
                                                        "simulated receiver; restart it to use "
                                                        "the port again.");
        std::fprintf(stderr, "dorvikel: %s\n", text.toLocal8Bit().constData());
        form.showPortWay(QString::fromStdString(io::DescribeWay(io::PortWay::Simulated)), text);
        ShowAccessNotice(&form, text);
    });
}
