#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Routine.h"

namespace game {

// Shared scaled-time waits, so that timed routines do not build a new wait each time:
//   co_await Yielders::Get(0.5f);
class Yielders {
public:
    // The one wait of `seconds` rounded to two decimals (halves to even); lengths that round
    // alike share it. The reference stays valid for the run.
    static const engine::WaitForSeconds& Get(float seconds);

private:
    // Keyed by the rounded length's bits (one key for -0 and 0, one for every NaN).
    static std::unordered_map<std::uint32_t, engine::WaitForSeconds>& TimeInterval();
};

}  // namespace game
