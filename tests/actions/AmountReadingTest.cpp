// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/AmountReading.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Runs a table of texts through readAmount() and compares both the value and the validity flag.
// The flag matters because 0 is ambiguous: "0" is a valid amount, while an empty text also reads
// as 0 but is invalid.
struct ReadCase {
    std::string_view text;
    int32_t value;
    bool valid;
};

class AmountReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AmountReading, ReadsTheOneRule) {
    const Amount a = readAmount(GetParam().text);
    EXPECT_EQ(a.value, GetParam().value) << "'" << GetParam().text << "'";
    EXPECT_EQ(a.valid, GetParam().valid) << "'" << GetParam().text << "'";
}

// Leading spaces are accepted, but a tab or a trailing space is not. Hexadecimal digits are taken
// as a 32-bit pattern, so "$FFFFFFFF" is -1 and "-$80000000" is INT32_MIN, whereas the decimal
// "-2147483648" is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, AmountReading,
    ::testing::Values(
        ReadCase{"42", 42, true}, ReadCase{"   42", 42, true}, ReadCase{"\t5", 0, false},
        ReadCase{"+42", 42, true}, ReadCase{"-42", -42, true}, ReadCase{"0", 0, true},
        ReadCase{"2147483647", INT32_MAX, true}, ReadCase{"$1F", 31, true},
        ReadCase{"$1f", 31, true}, ReadCase{"-$10", -16, true}, ReadCase{"$FFFFFFFF", -1, true},
        ReadCase{"$7FFFFFFF", INT32_MAX, true}, ReadCase{"-$80000000", INT32_MIN, true},
        // invalid: all read as 0
        ReadCase{"", 0, false}, ReadCase{"   ", 0, false}, ReadCase{"4 2", 0, false},
        ReadCase{"42 ", 0, false}, ReadCase{"abc", 0, false}, ReadCase{"Error", 0, false},
        ReadCase{"2147483648", 0, false}, ReadCase{"-2147483648", 0, false},
        ReadCase{"99999999999", 0, false}, ReadCase{"$123456789", 0, false},
        ReadCase{"$", 0, false}, ReadCase{"$G", 0, false}, ReadCase{"+", 0, false},
        ReadCase{"--4", 0, false}, ReadCase{"4.5", 0, false}, ReadCase{"+ 4", 0, false},
        ReadCase{"Einfach alles!", 0, false}));

} // namespace
} // namespace marvola
