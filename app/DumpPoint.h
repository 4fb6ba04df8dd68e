#pragma once
#include <cmath>

#include "engine/json/Json.h"
#include "engine/math/Vector3.h"

namespace app {

// A world point as [x, y, z] with two decimals: enough to follow an object and keep the dump
// readable.
inline engine::Json DumpPoint(const engine::Vector3& v) {
    const auto round = [](float x) { return std::round(x * 100.0f) / 100.0f; };
    return engine::Json::array({round(v.x), round(v.y), round(v.z)});
}

}  // namespace app
