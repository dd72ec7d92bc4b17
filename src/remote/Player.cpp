// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Player.h"

#include "RemoteWords.h"
#include "io.h"

#include <QDBusObjectPath>
#include <QStringList>
#include <cstdint>

namespace remote {

namespace {

// The control register's bits that reach the receiver's power and mute lines.
constexpr std::uint8_t PowerLine = 0x01;
constexpr std::uint8_t MuteLine = 0x08;

} // namespace

// The port inverts both lines: a clear bit 0 puts pin 1 high (on), a set bit 3 puts pin 17
// low (sound).
bool Player::receiverOn() const {
    const std::optional<std::uint8_t> sent = io::LastSentToControl();
    return sent && (*sent & PowerLine) == 0;
}

bool Player::soundOn() const {
    const std::optional<std::uint8_t> sent = io::LastSentToControl();
    return sent && (*sent & MuteLine) != 0;
}

Playback Player::status() const {
    if (!receiverOn())
        return Playback::Stopped;
    return soundOn() ? Playback::Playing : Playback::Paused;
}

QString Player::statusName() const {
    switch (status()) {
    case Playback::Stopped:
        return QStringLiteral("Stopped");
    case Playback::Paused:
        return QStringLiteral("Paused");
    case Playback::Playing:
        break;
    }
    return QStringLiteral("Playing");
}

QVariantMap Player::metadata() const {
    const int code = controls_.tuningCode();
    const userfiles::StationTable& table = controls_.stationTable();
    const std::optional<int> station = userfiles::StationOnCode(table, code);
    const QString title = station ? table[*station].name : Words::tr("Code %1").arg(code);
    QVariantMap metadata{
        {QStringLiteral("mpris:trackid"),
         QVariant::fromValue(
             QDBusObjectPath(QStringLiteral("/org/dorvikel/dorvikel/code/%1").arg(code)))},
        {QStringLiteral("xesam:title"), title},
    };
    // The line the desktop's media controls show under the title, where a radio player puts
    // what is tuned.
    if (const std::optional<userfiles::CodeFrequency> mhz = frequency())
        metadata.insert(QStringLiteral("xesam:artist"),
                        QStringList{userfiles::FrequencyText(*mhz)});
    return metadata;
}

std::optional<userfiles::CodeFrequency> Player::frequency() const {
    const std::optional<userfiles::Calibration>& calibration = controls_.calibration();
    if (!calibration)
        return std::nullopt;
    return calibration->frequencyOf(controls_.sentByte());
}

std::variant<FrequencyTuned, FrequencyRefused> Player::tuneFrequency(double kHz) const {
    const std::optional<userfiles::Calibration>& calibration = controls_.calibration();
    if (!calibration)
        return FrequencyRefused{
            true, Words::tr("No calibration is set, so no frequency can be tuned to: give the "
                            "settings a line such as 'calibration = 12:100.2 57:101.4 231:104.8', "
                            "or tune by code.")};
    const std::optional<userfiles::NearestCode> nearest = calibration->nearestCode(kHz);
    if (!nearest) {
        const int decimals = calibration->decimals();
        return FrequencyRefused{
            false, Words::tr("%1 MHz is outside the calibration, which knows %2 to %3 MHz.")
                       .arg(QString::number(kHz / 1000.0),
                            userfiles::MegahertzText(calibration->lowestKHz(), decimals),
                            userfiles::MegahertzText(calibration->highestKHz(), decimals))};
    }
    const int code = controls_.inverting() ? ~nearest->code & 0xFF : nearest->code;
    controls_.tuneTo(code);
    return FrequencyTuned{code, calibration->frequencyOf(nearest->code)};
}

void Player::play() const {
    if (!receiverOn())
        controls_.clickPower();
    if (!soundOn())
        controls_.clickMute();
}

void Player::pause() const {
    if (status() == Playback::Playing)
        controls_.clickMute();
}

void Player::playPause() const {
    if (status() == Playback::Playing)
        pause();
    else
        play();
}

// Twice when Power's caption says off while the receiver is on (MUTE pressed before any
// Power): the first press switches it on.
void Player::stop() const {
    for (int press = 0; press < 2 && receiverOn(); ++press)
        controls_.clickPower();
}

void Player::next() const {
    controls_.pickStation(neighbour(true));
}

void Player::previous() const {
    controls_.pickStation(neighbour(false));
}

void Player::setPower(bool on) const {
    if (controls_.poweredOn() != on)
        controls_.clickPower();
}

void Player::setMute(bool on) const {
    if (controls_.muted() != on)
        controls_.clickMute();
}

std::optional<int> Player::findStation(const QString& nameOrPlace) const {
    const QString wanted = nameOrPlace.trimmed();
    const QStringList names = controls_.stationNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    bool number = false;
    const int place = wanted.toInt(&number);
    if (number && place >= 1 && place <= names.size())
        return place - 1;
    return std::nullopt;
}

// The station after (or before) the current one in the list's order, round at the ends. The
// current one is the station on the tuning code, as the title names it: the one the list
// shows when that is on the code (names differ, codes may not), else the first. From a code
// that is no station's, Next picks the first station and Previous the last.
int Player::neighbour(bool up) const {
    const int code = controls_.tuningCode();
    const userfiles::StationTable& table = controls_.stationTable();
    const int count = static_cast<int>(table.size());
    const std::optional<int> shown = controls_.shownStation();
    const std::optional<int> current =
        shown && table[*shown].code == code ? shown : userfiles::StationOnCode(table, code);
    if (!current)
        return up ? 0 : count - 1;
    return (*current + (up ? 1 : count - 1)) % count;
}

} // namespace remote
