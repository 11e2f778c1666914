// SPDX-License-Identifier: GPL-3.0-or-later
// A failure's place and cause travel beside its standard text: the text stays
// exactly the standard one, and the command-line message puts the detail on a
// line of its own.

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/failure.h"

TEST(FailureDetail, KeepsTheStandardTextAndAddsTheDetailAsASecondLine) {
    const Failure plain(FailureKind::DivisionByZero);
    EXPECT_TRUE(plain.detail().empty());
    EXPECT_EQ(FailureMessage(plain), "Floating point division by zero");

    const Failure placed = plain.WithDetail("Размах крыла равен 0");
    EXPECT_STREQ(placed.what(), "Floating point division by zero");
    EXPECT_EQ(placed.kind(), FailureKind::DivisionByZero);
    EXPECT_EQ(FailureMessage(placed), "Floating point division by zero\nРазмах крыла равен 0");

    // An empty detail keeps the one already known.
    EXPECT_EQ(placed.WithDetail("").detail(), "Размах крыла равен 0");
    // Other exceptions have their text only.
    EXPECT_EQ(FailureMessage(std::runtime_error("boom")), "boom");
}
