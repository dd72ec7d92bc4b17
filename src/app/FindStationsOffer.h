// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMessageBox;
class TForm1;

// At start, where the settings name a carrier pin and the user keeps no station list yet:
// offers once, beside the panel and blocking nothing, to find the stations on the band. The
// offer, when one is made.
QMessageBox* OfferFindStations(TForm1& form);
