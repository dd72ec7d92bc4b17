// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one look-up of a table's row, through the tables that use it.
#include "CommandTable.h"
#include "NewPanelOptions.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each row is the one its own name finds: a second row of the same name would never be found.
TEST(TableRow, EachRowIsFoundByItsOwnNameAndAMissingNameThrows) {
    for (const remote::CommandRow& row : remote::CommandRows())
        EXPECT_EQ(&remote::CommandOf(row.option), &row) << row.option;
    for (const NewPanelOption& row : NewPanelOptions())
        EXPECT_EQ(&NewPanelOptionOf(row.name), &row) << row.name;
    EXPECT_THROW(remote::CommandOf("no-such-command"), std::logic_error);
    EXPECT_THROW(NewPanelOptionOf("tune"), std::logic_error); // a command, not one of these
}

} // namespace
