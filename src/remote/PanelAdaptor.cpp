// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelAdaptor.h"

#include "ActivationToken.h"
#include "BusNames.h"
#include "Commands.h"
#include "Messages.h"

#include <QDBusError>

namespace remote {

// Turns the calls of the panel's own D-Bus interface into actions of the Player. Arguments that
// can be judged alone are checked first and refused through the BusObject, so a bad one never
// reaches the window; actions on the receiver then run inside carryOut. The error names matter,
// since a second start picks its message and exit status by them.
PanelAdaptor::PanelAdaptor(BusObject* object, const Player& player)
    : QDBusAbstractAdaptor(object), object_(*object), player_(player),
      powerAndMute_(*object, player) {}

void PanelAdaptor::Tune(int code) {
    // The bus delivers a full int, so 256 or -1 can arrive and is refused here.
    if (!IsTuningCode(code)) {
        object_.refuse(QDBusError::InvalidArgs,
                       QStringLiteral("A tuning code is 0 to 255, not %1.").arg(code));
        return;
    }
    object_.carryOut([this, code] { player_.tune(code); });
}

double PanelAdaptor::frequency() const {
    const std::optional<userfiles::CodeFrequency> mhz = player_.frequency();
    // The side is tested because a frequency can exist for a byte outside the calibration's
    // points. The player counts in kHz: 101700 gives 101.7.
    return mhz && mhz->side == userfiles::CodeFrequency::Side::Within ? mhz->kHz / 1000.0 : 0.0;
}

void PanelAdaptor::TuneFrequency(double megahertz, int& code, double& tuned) {
    // It starts as a refusal so that an action that fails before assigning leaves no tuned result
    // to read below.
    std::variant<FrequencyTuned, FrequencyRefused> outcome = FrequencyRefused{};
    // The action writes to a local by reference and the result is read on the next line, so it has
    // to run before carryOut returns. 101.7 MHz goes in as 101700 kHz.
    object_.carryOut([&] { outcome = player_.tuneFrequency(megahertz * 1000.0); });
    if (const auto* refused = std::get_if<FrequencyRefused>(&outcome)) {
        // An empty message: the window's handler failed, and the call's error says so.
        if (refused->noCalibration)
            object_.refuse(NoCalibrationError, refused->message);
        else if (!refused->message.isEmpty())
            object_.refuse(QDBusError::InvalidArgs, refused->message);
        return;
    }
    // Both output arguments are set only on success; the second start expects exactly these two
    // values in the reply.
    const auto& done = std::get<FrequencyTuned>(outcome);
    code = done.code;
    tuned = done.frequency.kHz / 1000.0;
}

void PanelAdaptor::PickStation(const QString& nameOrPlace) {
    // The length is checked before the lookup, so an overlong text is neither searched for nor
    // quoted back in an error.
    if (nameOrPlace.size() > LongestStationText) {
        object_.refuse(QDBusError::InvalidArgs,
                       QStringLiteral("A station's name or place is at most %1 characters.")
                           .arg(LongestStationText));
        return;
    }
    const std::optional<int> station = player_.findStation(nameOrPlace);
    if (!station) {
        // The line a second start prints, in the panel's language.
        object_.refuse(NoSuchStationError,
                       Messages::noSuchStation(nameOrPlace, player_.stationNames()).trimmed());
        return;
    }
    object_.carryOut([this, index = *station] { player_.pickStation(index); });
}

void PanelAdaptor::Seek(const QString& direction) {
    if (direction != QLatin1String("up") && direction != QLatin1String("down")) {
        object_.refuse(QDBusError::InvalidArgs, QStringLiteral("A seek goes \"up\" or \"down\"."));
        return;
    }
    // Only the two exact words get this far, so whatever is not "down" is "up".
    object_.carryOut([this, down = direction == QLatin1String("down")] {
        player_.controls().seek(down ? -1 : 1);
    });
}

void PanelAdaptor::Activate(const QString& token) {
    // An empty token means none and still raises the window; a malformed one is refused without
    // raising it.
    if (!token.isEmpty() && !IsActivationToken(token)) {
        object_.refuse(QDBusError::InvalidArgs,
                       QStringLiteral("An activation token is 1 to %1 printable ASCII "
                                      "characters without blanks.")
                           .arg(LongestActivationToken));
        return;
    }
    RaiseWithToken(player_.controls(), token);
}

} // namespace remote
