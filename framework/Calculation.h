#pragma once
#include <string>
#include <string_view>

namespace game {

// Arithmetic on non-negative integers kept as decimal digit texts (most significant first), the form
// in which money, muscle and prices are stored. An empty text means 0. A text with any character
// other than a digit (a leading "-" aside, for the comparison) is not a number and counts as empty.
class Calculation {
public:
    Calculation() = delete;

    // Leading zeros of the longer operand stay in the sum ("007" + "1" is "008").
    static std::string Addition(std::string_view numberA, std::string_view numberB);
    // numberA - numberB without leading zeros. Callers make sure numberA >= numberB; otherwise the
    // result is the difference modulo 10^len(numberA), and digits of numberB above that length are ignored.
    static std::string Subtraction(std::string_view numberA, std::string_view numberB);
    // The product without leading zeros; "0" when either operand is empty.
    static std::string Multiply(std::string_view num1, std::string_view num2);
    // num1 times a decimal text such as "1.25", truncated toward zero. Text after a second "." is
    // ignored; a multiplier with other characters than digits and "." gives "0".
    static std::string MultiplyDecimal(std::string_view num1, std::string_view decimalStr);
    // The text before the first ".", or the whole text when it has none.
    static std::string Round(std::string_view number);
    // 1 when numberA > numberB, -1 when smaller, 0 for equal texts, 2 when either is empty
    // (or not a number).
    // Lengths are compared first, so operands must not carry leading zeros.
    static int IsCompareNumber(std::string_view numberA, std::string_view numberB);
    // The short display form: up to three digits as they are, then two cut decimals with "K", "M" or
    // "B"; from 14 digits on, the fixed text "10.000B". Leading zeros count as digits; a text that
    // is not a number shows as "".
    static std::string FormatValue(std::string_view value);
    // The first countValue - countLength characters of value, ".", the next two characters, typeFormat.
    // Counts outside the text are clamped to it.
    static std::string TypeFormat(int countValue, int countLength, std::string_view value, std::string_view typeFormat);
};

}  // namespace game
