/*
 * Translates advert modes to and from words through one table, matching case exactly.
 */
#include "sdk/ads/AdsMode.h"

#include <array>
#include <utility>

namespace sdk {
namespace {
// ToString returns data() as a C string, so names must stay null-terminated literals.
constexpr std::array<std::pair<AdsMode, std::string_view>, 4> kNames{{
    {AdsMode::Video, "video"},
    {AdsMode::Interstitial, "interstitial"},
    {AdsMode::None, "none"},
    {AdsMode::Offline, "offline"},
}};
}  // namespace

std::optional<AdsMode> ParseAdsMode(std::string_view word) {
    for (const auto& [mode, name] : kNames)
        if (name == word) return mode;
    return std::nullopt;
}

const char* ToString(AdsMode mode) {
    for (const auto& [each, name] : kNames)
        if (each == mode) return name.data();
    return "?";
}

}  // namespace sdk
