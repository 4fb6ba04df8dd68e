#pragma once
#include <optional>
#include <string_view>

namespace sdk {

// What the advert stand-in serves: a rewarded video (and interstitials), only interstitials,
// nothing, or nothing because the device has no network.
enum class AdsMode { Video, Interstitial, None, Offline };

// "video", "interstitial", "none", "offline"; nullopt for any other word.
std::optional<AdsMode> ParseAdsMode(std::string_view word);
const char* ToString(AdsMode mode);

}  // namespace sdk
