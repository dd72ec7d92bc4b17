// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>
#include <string>

// Call first of all. A launcher may start the program with descriptor 0, 1 or 2 closed: the
// next file the program opens would take that number (the display's connection on 2, written
// into as standard error, so the program waits for an answer that never comes), so each closed
// one is opened on /dev/null. The encoding of the user's terminal is taken from the locale here,
// before Qt, which switches a locale that is not UTF-8 to C.UTF-8 for itself. Qt's own messages
// (which quote a platform name or a display from the environment) go out as WriteText writes.
void SetUpStandardStreams();

// Writes text to a standard stream in the encoding of the user's terminal (one set to KOI8-R
// shows UTF-8 as garbage), with characters the encoding lacks transliterated and control and
// invisible characters escaped (tk::Visible; the line breaks kept), and says whether all of it
// reached the stream.
bool WriteText(std::FILE* stream, const QString& text);

// A remark of the port layer (a kept control byte that could not be read, say) on standard
// error, as WriteText writes it.
void SayRemark(const std::string& text);
