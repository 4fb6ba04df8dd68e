/*
 * Does schoolbook arithmetic on digit texts, so values are not bound by the range of an integer
 * type. Operands are checked first, and malformed ones become zero or a fixed result. The loops
 * then work from the least significant digit up through DigitAt, carrying or borrowing as they go.
 * MultiplyDecimal is built from Multiply and Addition, and FormatValue cuts the text through
 * TypeFormat without doing any arithmetic.
 */
#include "framework/Calculation.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// True for an empty text as well, which MultiplyDecimal and FormatValue rely on; IsNumber is the
// test that also demands a digit.
bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumber(std::string_view text) { return !text.empty() && IsDigits(text); }

// Empty and malformed operands both count as zero.
std::string_view NumberOrZero(std::string_view text) { return IsNumber(text) ? text : "0"; }

// The digit `place` positions above the least significant one.
int DigitAt(std::string_view number, size_t place) { return number[number.size() - 1 - place] - '0'; }

char DigitChar(int digit) { return static_cast<char>('0' + digit); }

std::string WithoutLeadingZeros(std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    // A text of zeros alone keeps a single "0" rather than becoming empty.
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// Compares two digit texts by length, then by the first differing digit.
int CompareMagnitude(std::string_view a, std::string_view b) {
    // The longer text is the larger number only when neither has leading zeros.
    if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
    const int order = a.compare(b);
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

}  // namespace

std::string Calculation::Addition(std::string_view numberA, std::string_view numberB) {
    const std::string_view a = NumberOrZero(numberA), b = NumberOrZero(numberB);
    const std::string_view longer = a.size() > b.size() ? a : b;
    const std::string_view shorter = a.size() > b.size() ? b : a;
    // One place more than the longer operand, for a final carry: "999" + "1" fills it and gives
    // "1000", while "12" + "3" leaves it unused and it is erased below.
    std::string sum(longer.size() + 1, '0');
    int carry = 0;
    for (size_t place = 0; place < longer.size(); ++place) {
        const int total = carry + DigitAt(longer, place) + (place < shorter.size() ? DigitAt(shorter, place) : 0);
        sum[sum.size() - 1 - place] = DigitChar(total % 10);
        carry = total / 10;
    }
    if (carry == 0) sum.erase(0, 1);
    else sum[0] = DigitChar(carry);
    return sum;
}

std::string Calculation::Subtraction(std::string_view numberA, std::string_view numberB) {
    const std::string_view a = NumberOrZero(numberA), b = NumberOrZero(numberB);
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (size_t place = 0; place < a.size(); ++place) {
        // Lies between -10 (0 - 9 - 1) and 9, so adding 10 once on a borrow always gives a single
        // digit. For "100" - "1" the places yield 9, 9 and 0, and the leading zero is then removed
        // to give "99".
        int digit = DigitAt(a, place) - (place < b.size() ? DigitAt(b, place) : 0) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[a.size() - 1 - place] = DigitChar(digit + 10 * borrow);
    }
    return WithoutLeadingZeros(difference);
}

std::string Calculation::Multiply(std::string_view num1, std::string_view num2) {
    if (!IsNumber(num1) || !IsNumber(num2)) return "0";
    // A product has at most as many digits as both operands together, so the cells cannot run out.
    std::vector<int> cells(num1.size() + num2.size(), 0);  // least significant first
    for (size_t row = 0; row < num1.size(); ++row) {
        const int factor = DigitAt(num1, row);
        int carry = 0;
        for (size_t column = 0; column < num2.size(); ++column) {
            // At most 9 * 9 + 9 + 9 = 99, so the carry stays a single digit.
            const int total = factor * DigitAt(num2, column) + carry + cells[row + column];
            cells[row + column] = total % 10;
            carry = total / 10;
        }
        // Plain assignment is enough: earlier rows end one cell lower, so this cell is still zero.
        cells[row + num2.size()] = carry;
    }
    std::string product;
    product.reserve(cells.size());
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        // Skips zeros only until the first digit is written; zeros inside the number are kept.
        if (product.empty() && *cell == 0) continue;
        product.push_back(DigitChar(*cell));
    }
    return product.empty() ? "0" : product;
}

std::string Calculation::MultiplyDecimal(std::string_view num1, std::string_view decimalStr) {
    const size_t dot = decimalStr.find('.');
    // A lone "." goes to Multiply too, which rejects it and returns "0".
    if (decimalStr.size() == 1 || dot == std::string_view::npos) return Multiply(num1, decimalStr);
    const std::string_view whole = decimalStr.substr(0, dot);
    std::string_view fraction = decimalStr.substr(dot + 1);
    fraction = fraction.substr(0, fraction.find('.'));  // anything after a second "." is ignored
    // Either side of the dot may be empty: ".5" and "5." pass, and Multiply counts the empty side
    // as zero.
    if (!IsDigits(whole) || !IsDigits(fraction)) return "0";

    // num1 * W.F = num1 * W + (num1 * F) / 10^len(F); the last len(F) digits of num1 * F are the
    // dropped fraction, the digits above them carry into the whole part.
    const std::string scaledFraction = Multiply(num1, fraction);
    // For "15" times "1.25", 15 * 25 is "375"; dropping two digits leaves "3", and 15 + 3 gives
    // "18". When the product has no more digits than the fraction, nothing is carried and Addition
    // reads the empty text as zero.
    const size_t carryLength = scaledFraction.size() > fraction.size() ? scaledFraction.size() - fraction.size() : 0;
    return Addition(Multiply(num1, whole), std::string_view(scaledFraction).substr(0, carryLength));
}

std::string Calculation::Round(std::string_view number) { return std::string(number.substr(0, number.find('.'))); }

int Calculation::IsCompareNumber(std::string_view numberA, std::string_view numberB) {
    const bool negativeA = numberA.starts_with('-'), negativeB = numberB.starts_with('-');
    const std::string_view magnitudeA = numberA.substr(negativeA ? 1 : 0);
    const std::string_view magnitudeB = numberB.substr(negativeB ? 1 : 0);
    // Must come before the equality test, so that two equal but malformed texts give 2 and not 0.
    if (!IsNumber(magnitudeA) || !IsNumber(magnitudeB)) return 2;
    if (numberA == numberB) return 0;
    if (negativeA != negativeB) return negativeA ? -1 : 1;
    const int order = CompareMagnitude(magnitudeA, magnitudeB);
    // Among negatives the larger magnitude is the smaller number: "-5" against "-3" gives -1.
    return negativeA ? -order : order;
}

std::string Calculation::FormatValue(std::string_view value) {
    if (!IsDigits(value)) return "";  // not a number: shown as the empty text it counts as
    // Capped at 14 because every longer text ends in the same last case; this also keeps the cast
    // to int in range.
    const int length = static_cast<int>(std::min<size_t>(value.size(), 14));
    if (length <= 3) return std::string(value);
    // The second number is how many digits the unit stands for: "1234567" has 7 digits, so the M
    // case keeps 7 - 6 = 1 before the dot and gives "1.23M". Decimals are cut, not rounded.
    if (length <= 6) return TypeFormat(length, 3, value, "K");
    if (length <= 9) return TypeFormat(length, 6, value, "M");
    if (length <= 13) return TypeFormat(length, 9, value, "B");
    return "10.000B";
}

std::string Calculation::TypeFormat(int countValue, int countLength, std::string_view value,
                                    std::string_view typeFormat) {
    const long long wholeDigits = static_cast<long long>(countValue) - countLength;
    // The clamp keeps substr from throwing on a start past the end; the subtraction above is done
    // in long long so that extreme counts cannot overflow.
    const size_t split = static_cast<size_t>(std::clamp<long long>(wholeDigits, 0, static_cast<long long>(value.size())));
    std::string formatted(value.substr(0, split));
    formatted += '.';
    formatted += value.substr(split, 2);
    formatted += typeFormat;
    return formatted;
}

}  // namespace game
