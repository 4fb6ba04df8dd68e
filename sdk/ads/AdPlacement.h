#pragma once
#include <string>

namespace sdk {

// The placement record the SDK reports with a reward: the placement shown and what it pays.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

}  // namespace sdk
