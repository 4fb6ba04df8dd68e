/*
 * Produces and reads the game's local wall-clock times, and formats a few numbers as text. Now
 * asks a replaceable source first and the device clock otherwise, so whatever is built on it, such
 * as CheckNewDay, follows a substituted clock. FormatDateTime and ParseDateTime are a pair: what
 * one writes the other reads back to the same second.
 */
#include "framework/Helper.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/platform/DeviceClock.h"

namespace game {
namespace {

using namespace std::chrono;

// localtime_r counts years from 1900 and months from 0, hence the two offsets: tm_year 124 and
// tm_mon 2 become March 2024.
Helper::DateTime DeviceNow() {
    const std::time_t now = system_clock::to_time_t(engine::DeviceClock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    const local_days date{year{local.tm_year + 1900} / month(local.tm_mon + 1) / day(local.tm_mday)};
    return date + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

// Returned by reference so that SetNowSource can assign through it; an empty function makes Now
// fall back to DeviceNow.
std::function<Helper::DateTime()>& NowSource() {
    static std::function<Helper::DateTime()> source;
    return source;
}

// Reads minDigits to maxDigits decimal digits at `pos`, then the separator `next` (unless it is 0).
bool ReadField(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, char next, int& value) {
    std::size_t end = pos;
    while (end < text.size() && end - pos < static_cast<std::size_t>(maxDigits) && text[end] >= '0' && text[end] <= '9') ++end;
    if (end - pos < static_cast<std::size_t>(minDigits)) return false;
    // The result needs no check: the callers ask for one to four digits, which always fit an int.
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    if (next == 0) return true;
    if (pos >= text.size() || text[pos] != next) return false;
    ++pos;
    return true;
}

// The value with a "0" in front when it is 9 or less.
std::string TwoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

}  // namespace

Helper::DateTime Helper::Now() { return NowSource() ? NowSource()() : DeviceNow(); }

void Helper::SetNowSource(std::function<DateTime()> source) { NowSource() = std::move(source); }

std::string Helper::FormatDateTime(DateTime time) {
    const local_days date = floor<days>(time);
    const year_month_day ymd{date};
    // What is left after flooring to the day is the time of day, never negative, even for dates
    // before 1970.
    const hh_mm_ss clock{time - date};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<Helper::DateTime> Helper::ParseDateTime(std::string_view text) {
    int monthValue = 0, dayValue = 0, yearValue = 0, hourValue = 0, minuteValue = 0, secondValue = 0;
    std::size_t pos = 0;
    const bool read = ReadField(text, pos, 1, 2, '/', monthValue) && ReadField(text, pos, 1, 2, '/', dayValue) &&
                      ReadField(text, pos, 4, 4, ' ', yearValue) && ReadField(text, pos, 1, 2, ':', hourValue) &&
                      ReadField(text, pos, 1, 2, ':', minuteValue) && ReadField(text, pos, 1, 2, 0, secondValue);
    // Trailing text is refused too, so "03/07/2024 09:05:00 PM" gives nullopt.
    if (!read || pos != text.size()) return std::nullopt;
    const year_month_day date{year{yearValue}, month(static_cast<unsigned>(monthValue)), day(static_cast<unsigned>(dayValue))};
    // The field widths alone would let through 02/30, month 13 or hour 24; ok() checks the day
    // against its month and year.
    if (!date.ok() || hourValue > 23 || minuteValue > 59 || secondValue > 59) return std::nullopt;
    return local_days{date} + hours{hourValue} + minutes{minuteValue} + seconds{secondValue};
}

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
    return TwoDigits(minute) + (isSpaceSpecial ? "M " : ":") + TwoDigits(second) + (isSpaceSpecial ? "S" : "");
}

// Larger values switch to an exponent, written with a capital E: 12345678 becomes "1.234568E+07".
std::string Helper::FormatGeneral(float value) {
    std::string text = fmt::format("{:.7g}", value);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

int Helper::GetRandomGoldReward() { return engine::Random::Range(100, 250); }

bool Helper::CheckNewDay(std::string_view stringTimeCheck, bool /*isUnbiasedTime*/) {
    const std::optional<DateTime> stored = ParseDateTime(stringTimeCheck);
    if (!stored) return true;
    // Only the stored time is cut back to midnight. Stored 23:50 and now 00:10 the next day differ
    // by 24 h 10 min from that midnight, so it is a new day; a clock set back gives a negative
    // difference and false.
    return Now() - floor<days>(*stored) >= days{1};
}

}  // namespace game
