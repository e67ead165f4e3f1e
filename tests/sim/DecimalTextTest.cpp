// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/DecimalText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace marvola {
namespace {

struct DecimalCase {
    std::string text;
    std::size_t taken;
    double value;
};

// What std::from_chars takes and leaves, which the calculator and the script
// driver's draws were written against.
TEST(DecimalText, ReadsAsFromCharsDoes) {
    const DecimalCase cases[] = {
        {"12.5", 4, 12.5}, {"-0.25", 5, -0.25}, {"3e2", 3, 300.0}, {"7abc", 1, 7.0}, {".5", 2, 0.5},
        {"0x1p3", 1, 0.0}, {"1,5", 1, 1.0},     {"", 0, 0.0},      {" 1", 0, 0.0},   {"+1", 0, 0.0},
        {"-", 0, 0.0},     {"abc", 0, 0.0},     {"1e999", 0, 0.0},
    };
    for (const auto& c : cases) {
        double v = -99.0;
        EXPECT_EQ(readDecimal(c.text, v), c.taken) << c.text;
        if (c.taken != 0)
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        else
            EXPECT_DOUBLE_EQ(v, -99.0) << "a failed reading leaves the value: " << c.text;
    }
}

TEST(DecimalText, IgnoresTheProgramsLocale) {
    // The terminal takes the player's locale, whose decimal point may be a comma.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            break;
    double v = 0;
    EXPECT_EQ(readDecimal("2.5", v), 3u);
    EXPECT_DOUBLE_EQ(v, 2.5);
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(DecimalText, KeepsInfinityForTheCallerToRefuse) {
    double v = 0;
    EXPECT_EQ(readDecimal("inf", v), 3u);
    EXPECT_TRUE(std::isinf(v));
}

} // namespace
} // namespace marvola
