/*
 * Checks arithmetic, comparison and display of whole numbers held as decimal text, which may be
 * longer than any built-in integer. Each test runs a table of inputs through one static function
 * of Calculation, so no state passes between cases. Text that is not a plain number doesn't raise
 * an error: the arithmetic takes it for empty or gives "0", the comparison answers 2 and the
 * display shows nothing. Leading zeros are treated differently from function to function, and the
 * tables fix which one keeps them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "framework/Calculation.h"

namespace game::calculation_test {

// Thirty digits are beyond 64 bits, so these two only work if the digits are handled as text. kA30
// is the smaller one, which the subtraction and comparison tables rely on.
const std::string kA30 = "123456789012345678901234567890";
const std::string kB30 = "987654321098765432109876543210";

struct BinaryCase {
    std::string a, b, expected;
};

TEST(CalculationTest, Addition) {
    const BinaryCase cases[] = {
        {"", "", "0"},
        {"", "5", "5"},
        {"5", "", "5"},
        {"0", "0", "0"},
        {"4", "5", "9"},
        {"999", "1", "1000"},
        {"1", "999", "1000"},
        {"99999999999999999999", "1", "100000000000000000000"},
        {"007", "1", "008"},  // leading zeros of an operand stay
        {"1", "007", "008"},
        {kA30, kB30, "1111111110111111111011111111100"},
        // not a number: counts as empty
        {"12a", "5", "5"},
        {"-5", "3", "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculation::Addition(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

TEST(CalculationTest, Subtraction) {
    // Unlike Addition, the result loses its leading zeros: "007" - "2" gives "5". For "5" - "7"
    // the digit is borrowed for, 15 - 7 = 8, and the borrow then has nowhere to go.
    const BinaryCase cases[] = {
        {"1000", "1", "999"},
        {"5", "5", "0"},
        {"", "", "0"},
        {"7", "", "7"},
        {"", "0", "0"},
        {"123", "23", "100"},
        {"100000", "99999", "1"},
        {"1000000000000000000000000000000", "1", "999999999999999999999999999999"},
        {kB30, kA30, "864197532086419753208641975320"},
        {"007", "2", "5"},
        // below the contract (a < b): the final borrow is dropped, higher digits of b are ignored
        {"5", "7", "8"},
        {"5", "12", "3"},
        {"10", "x", "10"},
        {"abc", "0", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculation::Subtraction(c.a, c.b), c.expected) << c.a << " - " << c.b;
}

TEST(CalculationTest, Multiply) {
    // An empty or malformed operand makes the product "0", and zeros in front are stripped, so
    // "007" * "2" is "14" and "000" * "000" a single "0".
    const BinaryCase cases[] = {
        {"0", "123", "0"},
        {"123", "0", "0"},
        {"", "5", "0"},
        {"5", "", "0"},
        {"000", "000", "0"},
        {"007", "2", "14"},
        {"12", "12", "144"},
        {"99", "99", "9801"},
        {"999", "1", "999"},
        {kA30, kB30, "121932631137021795226185032733622923332237463801111263526900"},
        {"12", "3x", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculation::Multiply(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

TEST(CalculationTest, MultiplyDecimalTruncates) {
    // The product is cut, never rounded: 3 * 1.5 = 4.5 gives "4" and 999 * 0.999 = 998.001 gives
    // "998". The second operand may lack digits on one side of the dot, but signs and exponents
    // make the result "0".
    const BinaryCase cases[] = {
        {"3", "1.5", "4"},
        {"10", "1.25", "12"},
        {"3", "0.5", "1"},
        {"7", "2", "14"},
        {"999", "0.999", "998"},
        {"1000", "0.001", "1"},
        {"100", "0.05", "5"},
        {"3", "0.05", "0"},  // fraction product shorter than the fraction
        {"3", ".5", "1"},
        {"5", "2.", "10"},
        {"0", "2.5", "0"},
        {"", "2.5", "0"},
        {"7", "", "0"},
        {"7", ".", "0"},
        {"3", "1.5.7", "4"},  // only the text up to a second "." counts
        {kA30, "1.5", "185185183518518518351851851835"},
        {kA30, "1.25", "154320986265432098626543209862"},
        // not a decimal
        {"10", "1.5E+07", "0"},
        {"10", "-1.5", "0"},
        {"1x", "1.5", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculation::MultiplyDecimal(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

TEST(CalculationTest, RoundKeepsTextBeforeFirstDot) {
    // The text is cut, not calculated, so ".5" becomes empty rather than "0".
    const std::pair<std::string, std::string> cases[] = {
        {"12.34", "12"}, {"12", "12"}, {"", ""}, {".5", ""}, {"1.2.3", "1"},
    };
    for (const auto& [number, expected] : cases) EXPECT_EQ(Calculation::Round(number), expected) << number;
}

TEST(CalculationTest, IsCompareNumber) {
    // The result is 1, -1 or 0 for greater, less or equal, and 2 when either side is no number.
    // Two identical malformed texts also give 2, not 0. Here a minus sign is accepted, unlike in
    // the arithmetic.
    struct Case {
        std::string a, b;
        int expected;
    };
    const Case cases[] = {
        {"100", "99", 1},
        {"99", "100", -1},
        {"123", "123", 0},
        {"123", "124", -1},
        {"124", "123", 1},
        {kA30, kB30, -1},
        {"", "1", 2},
        {"1", "", 2},
        {"", "", 2},
        {"-5", "3", -1},
        {"3", "-5", 1},
        {"-12", "-5", -1},
        {"-5", "-12", 1},
        {"-5", "-3", -1},
        {"-3", "-5", 1},
        {"-5", "-5", 0},
        {"010", "9", 1},  // length decides first, leading zeros included
        // not a number
        {"abc", "1", 2},
        {"1", "-", 2},
        {"1x", "1x", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculation::IsCompareNumber(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(CalculationTest, FormatValueSuffixBoundaries) {
    // The digit count picks the suffix: K from 4, M from 7, B from 10, and from 14 digits on a
    // fixed "10.000B". That is why "0001234", with seven digits, shows as "0.00M".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"0", "0"},
        {"999", "999"},
        {"1000", "1.00K"},
        {"1234", "1.23K"},
        {"1999", "1.99K"},  // decimals are cut, not rounded
        {"999999", "999.99K"},
        {"1000000", "1.00M"},
        {"999999999", "999.99M"},
        {"1000000000", "1.00B"},
        {"9876543210", "9.87B"},
        {"9999999999999", "9999.99B"},
        {"10000000000000", "10.000B"},
        {kA30, "10.000B"},
        // Leading zeros are digits like any other.
        {"007", "007"},
        {"0001234", "0.00M"},
        // Not a number: shown as the empty text the arithmetic takes it for, never cut mid-character.
        {"é中💪", ""},
        {"12a4", ""},
        {"-5", ""},
        {"1.5", ""},
        {" 1234", ""},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Calculation::FormatValue(value), expected) << value;
}

TEST(CalculationTest, TypeFormatClampsCountsToTheText) {
    // First count minus second gives the digits before the dot: 5 - 3 = 2 makes "12.34K". A
    // negative result counts as 0 and one past the end as the whole text.
    EXPECT_EQ(Calculation::TypeFormat(5, 3, "12345", "K"), "12.34K");
    EXPECT_EQ(Calculation::TypeFormat(2, 3, "12", "K"), ".12K");
    EXPECT_EQ(Calculation::TypeFormat(10, 3, "1234", "M"), "1234.M");
    // This difference doesn't fit an int, and must still come out like any other negative count.
    EXPECT_EQ(Calculation::TypeFormat(INT_MIN, INT_MAX, "1234", "B"), ".12B");
}

}  // namespace game::calculation_test
