#pragma once
#include <string>
#include <vector>

namespace app {

// Adds the `ads` command: `ads MODE` sets what the advert stand-in serves next (video,
// interstitial, none, offline); `ads show PLACEMENT` asks for a rewarded advert as an offer
// button does; `ads retry PLACEMENT` runs the lucky wheel's and gift box's retry request.
// Safe to call more than once.
void RegisterAdsCommands();

// Starts the advert stand-in afresh for a run, serving `mode` ("video" when empty). False, with
// nothing changed, for an unknown mode.
bool StartAdsStandIn(const std::string& mode);

// The placements whose rewards the `ads` command's requests have received, in order.
const std::vector<std::string>& AdsCommandRewards();

}  // namespace app
