/*
 * Turns heights in feet into texts: FormatFt rounds on the decimal digits instead of the binary
 * float, and the label methods put a prefix or unit around a number.
 */
#include "gameplay/HeightText.h"

#include <charconv>
#include <cmath>

#include "framework/Calculation.h"
#include "framework/Helper.h"

namespace game {

std::string HeightText::FormatFt(float ft) {
    // Shortest digits that read back as the float, then rounded half away from zero, as the
    // invariant culture's custom format does.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(ft), std::chars_format::fixed).ptr;
    std::string digits(buffer, end);
    std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
        digits += '.';
    }
    // Guarantees the three decimals read below: 7 becomes "7.000".
    digits.append(3, '0');
    std::string whole = digits.substr(0, point);
    std::string cents = digits.substr(point + 1, 2);
    // A carry may lengthen the number: 99.995 gives "9999" plus "1", so "10000", which splits into
    // "100" and "00".
    if (digits[point + 3] >= '5') {
        std::string number = Calculation::Addition(whole + cents, "1");
        if (number.size() > whole.size() + cents.size()) whole.insert(whole.begin(), '0');
        whole = number.substr(0, number.size() - 2);
        cents = number.substr(number.size() - 2);
    }
    // A zero whole part vanishes: 0.5 reads ".50".
    whole.erase(0, whole.find_first_not_of('0'));
    // The sign is judged after rounding: -0.001 becomes ".00", without a minus.
    const bool negative = std::signbit(ft) && (whole + cents).find_first_not_of('0') != std::string::npos;
    return (negative ? "-" : "") + whole + "." + cents;
}

std::string HeightText::RecordLabel(float ft) {
    std::string text;
    WriteRecordLabel(text, ft);
    return text;
}

void HeightText::WriteRecordLabel(std::string& text, float ft) {
    text.assign(kRecordPrefix);
    text += Label(ft);
}

std::string HeightText::GeneralLabel(float ft) { return Helper::FormatGeneral(ft) + "ft"; }

}  // namespace game
