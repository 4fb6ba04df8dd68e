#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Small utilities: local date-time texts in the invariant culture ("MM/dd/yyyy HH:mm:ss"), the
// new-day test, clock and number texts, and random rewards.
class Helper {
public:
    Helper() = delete;

    using DateTime = std::chrono::local_seconds;  // a local wall-clock time

    // Now, in local time: the device clock unless a test put another source in place.
    static DateTime Now();
    // Replaces the source of Now; an empty function restores the device clock.
    static void SetNowSource(std::function<DateTime()> source);

    // "03/07/2024 09:05:00"
    static std::string FormatDateTime(DateTime time);
    // Reads the form FormatDateTime writes (one-digit fields accepted); nullopt for anything else.
    static std::optional<DateTime> ParseDateTime(std::string_view text);

    // The minute and second with two digits each: "05:09", or "12M 30S" with isSpaceSpecial.
    static std::string FormatTime(int minute, int second, bool isSpaceSpecial);
    // The invariant culture's general number text: up to seven significant digits ("1.1", "5.38").
    static std::string FormatGeneral(float value);
    // A random gold amount from 100 to 249.
    static int GetRandomGoldReward();
    // True when the text is empty or not a date, or when today is a later calendar day than the
    // stored date's. isUnbiasedTime is not used.
    static bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime);
};

}  // namespace game
