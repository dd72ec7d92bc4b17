// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace io {

// The files the port layer keeps for the next start are written on a thread of their own, so
// that no press of Power or MUTE waits for the disk: the press hands its write over and goes on.
// Only the newest write of each file is done: one handed over while an older one waits replaces
// it, so a burst of presses costs the write under way and one more.
//
// The thread starts with the first write handed over, which comes after the port server's fork
// (a fork copies no thread); the process's normal end waits for what is still handed over. A
// write must not throw, and whatever it says goes through the port layer's remarks, which then
// come from that thread.
void HandOverWrite(const std::string& file, std::function<void()> write);

// Returns once every write handed over so far is done. The panel's close waits here, and so do
// tests, instead of sleeping.
void SettleKeptWrites();

} // namespace io
