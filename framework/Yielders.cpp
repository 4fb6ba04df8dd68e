#include "framework/Yielders.h"

#include <bit>
#include <cmath>
#include <limits>

namespace game {
namespace {
// Two decimals in double precision, halves to even (the default rounding mode). Past 1e16 a
// double holds no hundredths, so the value is kept as it is.
float RoundToHundredths(float seconds) {
    double value = static_cast<double>(seconds);
    if (std::fabs(value) < 1e16) value = std::nearbyint(value * 100.0) / 100.0;
    return static_cast<float>(value);
}

std::uint32_t KeyOf(float value) {
    if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
    if (value == 0.0f) value = 0.0f;
    return std::bit_cast<std::uint32_t>(value);
}
}  // namespace

std::unordered_map<std::uint32_t, engine::WaitForSeconds>& Yielders::TimeInterval() {
    static std::unordered_map<std::uint32_t, engine::WaitForSeconds> timeInterval = [] {
        std::unordered_map<std::uint32_t, engine::WaitForSeconds> created;
        created.reserve(32);
        return created;
    }();
    return timeInterval;
}

const engine::WaitForSeconds& Yielders::Get(float seconds) {
    const float rounded = RoundToHundredths(seconds);
    return TimeInterval().try_emplace(KeyOf(rounded), engine::WaitForSeconds{rounded}).first->second;
}

}  // namespace game
