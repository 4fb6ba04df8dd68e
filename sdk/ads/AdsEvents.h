/*
 * Gathers the advert SDK's events in one struct, so that a listener subscribes only to those it
 * needs; the type in angle brackets is the value its handlers receive.
 */
#pragma once
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdPlacement.h"
#include "sdk/ads/AdsEvent.h"
#include "sdk/ads/ImpressionData.h"

namespace sdk {

// Everything the advert SDK reports. Raised on the main thread, at the start of a frame.
struct AdsEvents {
    AdsEvent<> sdkInitialized;
    AdsEvent<bool> rewardedVideoAvailabilityChanged;
    AdsEvent<> rewardedVideoOpened;
    AdsEvent<> rewardedVideoStarted;
    AdsEvent<> rewardedVideoEnded;
    // Comes after the ended event and before the closed one, so a reward can be handled before the
    // advert is reported closed.
    AdsEvent<AdPlacement> rewardedVideoRewarded;
    AdsEvent<> rewardedVideoClosed;
    AdsEvent<AdError> rewardedVideoShowFailed;
    AdsEvent<AdPlacement> rewardedVideoClicked;
    AdsEvent<> interstitialOpened;
    AdsEvent<> interstitialClosed;
    AdsEvent<AdError> interstitialShowFailed;
    AdsEvent<ImpressionData> impressionDataReady;

    // Drops every subscriber.
    void ClearAll() {
        // Events are listed by hand: a new one needs its own line here, or its subscribers outlive
        // a reset.
        sdkInitialized.Clear();
        rewardedVideoAvailabilityChanged.Clear();
        rewardedVideoOpened.Clear();
        rewardedVideoStarted.Clear();
        rewardedVideoEnded.Clear();
        rewardedVideoRewarded.Clear();
        rewardedVideoClosed.Clear();
        rewardedVideoShowFailed.Clear();
        rewardedVideoClicked.Clear();
        interstitialOpened.Clear();
        interstitialClosed.Clear();
        interstitialShowFailed.Clear();
        impressionDataReady.Clear();
    }
};

}  // namespace sdk
