// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Calculator.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Keys as typed: '<' stands for back-space, everything else is its own code.
std::string afterKeys(std::string_view keys) {
    // A new calculator for each sequence keeps the cases independent of their order. The result of
    // pressKey() is ignored, so a sequence may contain codes that are no keys, as in "4x".
    Calculator calc;
    calc.reset();
    for (char k : keys)
        calc.pressKey(k == '<' ? Calculator::kBackspace : k);
    return calc.displayText();
}

struct KeyCase {
    std::string_view keys;
    std::string_view shown;
};

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeys, ShowsTheWholeNumber) {
    EXPECT_EQ(afterKeys(GetParam().keys), GetParam().shown) << GetParam().keys;
}

// Operators apply from left to right, so "7+3*2=" is (7+3)*2 = 20. A second operator replaces the
// first, and a repeated "=" changes nothing. The display drops sign and fraction: "5-8=" shows 3.
// The hidden fraction survives an operator but not "=", hence "7/2*2=" gives 7 and "7/2=*2=" gives
// 6.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(KeyCase{"5", "5"}, KeyCase{"00", "0"}, KeyCase{"07", "7"},
                      KeyCase{"123456789", "12345678"}, // the ninth digit is ignored
                      KeyCase{"5<", "0"}, KeyCase{"12<", "1"}, KeyCase{"7+3=<", "0"},
                      KeyCase{"7+3=", "10"}, KeyCase{"7+3*2=", "20"}, KeyCase{"7+=", "7"},
                      KeyCase{"7+-2=", "5"}, KeyCase{"7+3==", "10"}, KeyCase{"5-8=", "3"},
                      KeyCase{"7/2=", "3"}, KeyCase{"7/2*2=", "7"}, KeyCase{"7/2=*2=", "6"},
                      KeyCase{"1/3*3=", "0"},            // 0.3333333333 x 3
                      KeyCase{"9999*9999=", "99980001"}, // eight digits in full
                      KeyCase{"99999999*2=", "Error"},   // 100000000 or more
                      KeyCase{"99999999+1=", "Error"}, KeyCase{"7/0=", "Error"},
                      KeyCase{"7/0=5", "Error"},                        // only "C" is taken
                      KeyCase{"7/0=C", "0"}, KeyCase{"7/0=c4+4=", "8"}, // lower-case c
                      KeyCase{"7/0=<+", "Error"}, KeyCase{"12C", "0"}, KeyCase{"3+C5=", "5"},
                      KeyCase{"4x", "4"}, KeyCase{"4?%", "4"}));

TEST(Calculator, KeepsTheFractionBetweenOperators) {
    Calculator calc;
    for (char k : std::string_view("1/3*"))
        calc.pressKey(k);
    // The accumulator is rounded to ten decimals; a plain 1.0 / 3 would differ too much for this
    // comparison.
    EXPECT_DOUBLE_EQ(calc.accumulator(), 0.3333333333);
    EXPECT_EQ(calc.displayText(), "0");
    EXPECT_EQ(calc.pendingOperator(), '*');
    EXPECT_EQ(calc.state(), KeypadState::Ready);
}

// Calls showResult() directly, so the decimals appear that a typed sequence would cut: 2.5 stays
// "2.5" here, while "7/2=" shows "3".
TEST(Calculator, ResultTextsBeforeTheDisplayCutsThem) {
    struct Case {
        double r;
        std::string_view text;
    };
    // The literal 99999999.99999999999 is stored as exactly 100000000, the nearest double, and so
    // meets the limit. The case of -100000000 shows that the limit ignores the sign.
    for (const Case c : {Case{10, "10"}, Case{2.5, "2.5"}, Case{1.0 / 3, "0.3333333333"},
                         Case{-3, "3"}, Case{2.0 / 3, "0.6666666667"},
                         Case{99999999.99999999999, "Error"}, Case{-100000000, "Error"}}) {
        Calculator calc;
        calc.showResult(c.r);
        EXPECT_EQ(calc.displayText(), c.text) << c.r;
    }
}

TEST(Calculator, UnknownCodesAreNoKeys) {
    Calculator calc;
    calc.pressKey('4');
    EXPECT_FALSE(calc.pressKey(200));
    EXPECT_FALSE(calc.pressKey('x'));
    // The 4 typed first makes the clearing visible: the display returns to "0" only because 'c'
    // was taken.
    EXPECT_TRUE(calc.pressKey('c'));
    EXPECT_EQ(calc.displayText(), "0");
}

} // namespace
} // namespace marvola
