#pragma once
#include <string_view>

#include "services/BriskRemoteConfig.h"

namespace game::remote_value {

// A remote-configured value, or the caller's default.
inline int GetInt(std::string_view key, int fallback) { return BriskRemoteConfig::GetIntConfig(key, fallback); }
inline bool GetBool(std::string_view key, bool fallback) { return BriskRemoteConfig::GetBoolConfig(key, fallback); }

}  // namespace game::remote_value
