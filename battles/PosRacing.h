#pragma once
#include "engine/math/Vector3.h"

namespace game {

// A spot on the start line of the race: where a contestant walks after the pump phase and where
// its race starts.
struct PosRacing {
    engine::Vector3 pos;
    bool isPick = false;  // read by no behaviour
};

}  // namespace game
