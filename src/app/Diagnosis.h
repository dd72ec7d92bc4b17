// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortAccess.h"

class Translations;

// dorvikel --diagnose: what a builder, or a helper on a forum, needs to know of the port. Each
// way is tried as a start with the same choice tries it (a device named with --device alone,
// with no capability), and every capability goes before anything is printed, so "the panel
// would use" is what that start would use. Needs no display. Status 0 when a real port would
// be used, 1 when only the simulated receiver is left. The command line refuses --simulate
// with it: there is no port to report on.
int RunDiagnosis(int argc, char** argv, const io::PortChoice& choice, Translations& translations);
