// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Diagnosis.h"

#include "Capabilities.h"
#include "ParportFacts.h"
#include "PinLevels.h"
#include "PortAccess.h"
#include "Remarks.h"
#include "StandardStreams.h"
#include "SystemCalls.h"
#include "Translations.h"
#include "io.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

namespace {

class Words {
    Q_DECLARE_TR_FUNCTIONS(Diagnosis)
};

QString text(const std::string& words) {
    return QString::fromStdString(words);
}

// A way's answer: granted, or the system's refusal.
QString answer(bool granted, const std::vector<std::string>& refusals, std::size_t index) {
    if (granted)
        return Words::tr("granted");
    // Refusals stand in the order in which the ways were tried, so an index past the end means
    // that no refusal was recorded for that way.
    return index < refusals.size() ? Words::tr("refused: %1").arg(text(refusals[index]))
                                   : Words::tr("not tried");
}

QStringList waysTried(const io::PortAccess& chosen, const std::optional<io::PortAccess>& device,
                      const io::PortChoice& choice) {
    // With a way asked for, only the device was opened, so its refusal is the first in the list.
    if (choice.only)
        return {text(choice.devicePath) + QStringLiteral(": ") +
                answer(chosen.way == io::PortWay::Parport, chosen.refusals, 0)};
    const bool direct = chosen.way == io::PortWay::Direct;
    const QString directLine =
        Words::tr("direct port access: %1").arg(answer(direct, chosen.refusals, 0));
    QString deviceLine;
    // When direct access was granted, the device was opened in an attempt of its own and its
    // refusal is number 0 there. Otherwise it came second in the same attempt: with both ways
    // refused, direct access reads entry 0 and the device entry 1.
    if (device)
        deviceLine = answer(device->way == io::PortWay::Parport, device->refusals, 0);
    else
        deviceLine = answer(chosen.way == io::PortWay::Parport, chosen.refusals, 1);
    return {directLine, text(io::ParportPath) + QStringLiteral(": ") + deviceLine};
}

QStringList portsKnown(const std::optional<std::vector<io::KnownPort>>& ports) {
    // No value and an empty list mean different things: the kernel could not be asked, or it was
    // asked and knows no port.
    if (!ports)
        return {Words::tr("the kernel tells nothing (its parport module is not loaded)")};
    if (ports->empty())
        return {Words::tr("none")};
    QStringList lines;
    for (const io::KnownPort& port : *ports)
        lines << Words::tr("%1 at %2, modes %3, device %4")
                     .arg(text(port.name), text(io::Address(port.base)), text(port.modes),
                          text(port.device));
    return lines;
}

QStringList registers(const io::PortAccess& chosen) {
    // Simulated registers would say nothing about the hardware, so they are left out.
    if (chosen.way == io::PortWay::Simulated)
        return {Words::tr("not read: only the simulated receiver is left")};
    // InPort takes no backend, so the chosen one is put in its place for the reads below, by an
    // object that lives until the function returns.
    const io::ScopedPortBackend use(*chosen.backend);
    QStringList lines;
    // The macro only marks the names for translation; the lookup happens in the loop, through
    // Words::tr.
    const std::pair<int, const char*> named[] = {
        {io::DataPort, QT_TRANSLATE_NOOP("Diagnosis", "data")},
        {io::StatusPort, QT_TRANSLATE_NOOP("Diagnosis", "status")},
        {io::ControlPort, QT_TRANSLATE_NOOP("Diagnosis", "control")}};
    for (const auto& [port, name] : named) {
        // Caught for each register on its own, so that one that cannot be read shows its error in
        // its line and the others are still reported.
        try {
            lines << QStringLiteral("%1 %2: %3")
                         .arg(QString::number(port), Words::tr(name),
                              text(io::PinLevels(port, io::InPort(port))));
        } catch (const std::exception& e) {
            lines << QStringLiteral("%1 %2: %3")
                         .arg(QString::number(port), Words::tr(name), text(e.what()));
        }
    }
    return lines;
}

QString section(const QString& heading, const QStringList& lines) {
    QString result = heading + u'\n';
    for (const QString& line : lines)
        result += QStringLiteral("  ") + line + u'\n';
    return result + u'\n';
}

// The ways a start with the same choice would try. The device way needs no capability, so a
// device named by the user is opened with none, as the panel opens it.
void openWays(io::SystemCalls& calls, const io::PortChoice& choice, io::PortAccess& chosen,
              std::optional<io::PortAccess>& device) {
    if (choice.only) {
        io::DropAllCapabilities();
        chosen = io::OpenDeviceAccess(calls, choice.devicePath);
        return;
    }
    chosen = io::OpenPortAccess(calls);
    // The device's own answer too, when direct access made it unnecessary.
    if (chosen.way == io::PortWay::Direct)
        device = io::OpenDeviceAccess(calls, io::ParportPath);
    // Dropped only after the direct attempt, because ioperm needs a capability and would be
    // refused without it.
    io::DropAllCapabilities();
}

} // namespace

// Opens the port first, then gathers the whole report and writes it in one piece. Returns 0 only
// when a real port was chosen and the report was written; a failed opening, a failed write and a
// fall back to the simulated receiver all give 1.
int RunDiagnosis(int argc, char** argv, const io::PortChoice& choice, Translations& translations) {
    // In place before the port is opened, so that remarks made on the way are not missed.
    const io::ScopedRemarker remarks(&SayRemark);
    io::SystemCalls& calls = io::HostSystemCalls();
    io::PortAccess chosen;
    std::optional<io::PortAccess> device;
    try {
        openWays(calls, choice, chosen, device);
    } catch (const std::exception& e) {
        // The application and its translations do not exist yet, so the reason goes out as the
        // exception words it.
        WriteText(stderr, QStringLiteral("dorvikel: ") + text(e.what()) + u'\n');
        return 1;
    }
    if (device)
        device->backend.reset(); // released: the report needs only its answer
    // Created only now that the capabilities are gone, so that Qt starts without them.
    QCoreApplication app(argc, argv);
    translations.install();
    const auto ports = io::KernelParports(calls);
    QStringList warnings;
    // Depends on the way chosen as well as on the kernel's ports, so it has to follow the opening.
    for (const std::string& warning : io::PortWarnings(chosen.way, ports))
        warnings << QStringLiteral("- ") + text(warning);
    if (warnings.isEmpty())
        warnings << Words::tr("none");
    const QString report =
        Words::tr("DORVIKEL %1: what the program finds of the parallel port")
            .arg(DORVIKEL_VERSION) +
        QStringLiteral("\n\n") +
        section(Words::tr("Ways to the port"), waysTried(chosen, device, choice)) +
        section(Words::tr("Parallel ports the kernel knows"), portsKnown(ports)) +
        section(Words::tr("The panel would use"),
                {text(io::DescribeWay(chosen.way, choice.devicePath))}) +
        section(Words::tr("Warnings"), warnings) +
        section(Words::tr("Registers, read once (pins: DB-25)"), registers(chosen));
    if (!WriteText(stdout, report))
        return 1;
    return chosen.way == io::PortWay::Simulated ? 1 : 0;
}
