#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RecentLog.h"
#include "sdk/ads/AdShow.h"
#include "sdk/ads/AdsEvents.h"
#include "sdk/ads/AdsMode.h"

namespace sdk {

// Stand-in for the ad-mediation SDK. It serves what its mode says: in Video mode a rewarded
// video is always available and plays for `videoSeconds` of real time, then rewards; in Video
// and Interstitial modes an interstitial loads on request (after `loadSeconds`) and plays for
// `interstitialSeconds`; in None mode nothing loads; Offline is None on a device without network.
// Its events are queued and raised on the main thread at the start of a later frame, never
// inside the call that caused them. One advert shows at a time.
class AdsSdk {
public:
    struct Timings {
        float videoSeconds = 3.0f;
        float interstitialSeconds = 2.0f;
        float loadSeconds = 0.0f;  // 0: an interstitial is ready as soon as it is asked for
    };

    // The stand-in's behaviour (set by the script driver, the command line and tests).
    static void SetMode(AdsMode mode);  // also sets the device's network reachability
    static AdsMode mode();
    static void SetTimings(const Timings& timings);
    static const Timings& timings();
    // Forgets everything: not started, nothing loaded or queued, no shows, no subscribers.
    static void Reset();

    // The SDK's interface.
    static void ShouldTrackNetworkState(bool track);
    static void SetClientSideCallbacks(bool enabled);
    static void SetConsent(bool consent);
    static void Init(std::string appKey, std::vector<std::string> adUnits);
    static bool IsInterstitialReady();
    static void LoadInterstitial();
    static void ShowInterstitial(std::string placement);
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(std::string placement);
    static void OnApplicationPause(bool paused);
    static AdsEvents& Events();

    // Raises the queued events that are due; the runtime calls it at the start of each frame.
    static void Pump();

    // What the game has asked, for tests and the dump.
    static bool isInitialized();
    static const std::string& appKey();
    static const std::vector<std::string>& adUnits();
    static std::optional<bool> consent();  // nullopt until set
    static bool tracksNetworkState();
    static bool hasClientSideCallbacks();
    static bool isPaused();
    static int interstitialLoadRequests();
    // The recent shows, oldest first, and a count of all (numbered from 1 in that order).
    static const engine::RecentLog<AdShow>& Shows();
};

}  // namespace sdk
