#pragma once
#include <string>
#include <vector>

namespace sdk {

enum class AdKind { RewardedVideo, Interstitial };

inline const char* ToString(AdKind kind) { return kind == AdKind::RewardedVideo ? "rewarded video" : "interstitial"; }

// One show asked of the SDK and the events it has answered with so far, oldest first
// ("opened", "started", "impression", "ended", "rewarded", "closed", "show failed").
struct AdShow {
    int id = 0;
    AdKind kind = AdKind::RewardedVideo;
    std::string placement;
    std::vector<std::string> events;
    bool finished = false;  // closed or failed to show
};

}  // namespace sdk
