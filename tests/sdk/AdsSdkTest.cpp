// The advert SDK stand-in: what each mode serves, when its events arrive and in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/AdsSubscription.h"

namespace {

using sdk::AdsMode;
using sdk::AdsSdk;
using Events = std::vector<std::string>;

// Writes the SDK events it listens to as short texts into one list, so a single comparison covers
// which events came, their details and their order.
class AdsSdkTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The SDK's state is static and outlives a test, so it is reset here as well as in the
    // destructor.
    AdsSdkTest() {
        AdsSdk::Reset();
        AdsSdk::SetMode(AdsMode::Video);
        Listen();
    }
    ~AdsSdkTest() override {
        // Members are destroyed only after this body has run, so the subscriptions are dropped by
        // hand to end them before the SDK is reset.
        subscriptions.clear();
        AdsSdk::Reset();
        // The offline mode also changes the application's network state, which must not reach the
        // next test.
        engine::Application::Reset();
    }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }
    // The added 0.5 rounds to the nearest frame, so 0.55 s becomes 33 frames even if the product
    // falls just short of 33.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Hands over the recorded events and leaves the list empty, so a check sees only what came
    // since the previous one.
    Events Take() { return std::exchange(seen, {}); }

    // Start-up events arrive one frame after Init. They are run and thrown away here, so that
    // tests begin with an empty list.
    void Start() {
        AdsSdk::Init("5e3bd9f27", {"rewardedvideo", "interstitial", "banner"});
        Frames(1);
        Take();
    }

    engine::Runtime runtime;
    Events seen;
    std::vector<sdk::AdsSubscription> subscriptions;

private:
    void Note(std::string what) { seen.push_back(std::move(what)); }
    void Listen() {
        auto& e = AdsSdk::Events();
        subscriptions.emplace_back(e.sdkInitialized, [this] { Note("initialized"); });
        subscriptions.emplace_back(e.rewardedVideoAvailabilityChanged,
                                   [this](const bool& on) { Note(on ? "available" : "unavailable"); });
        subscriptions.emplace_back(e.rewardedVideoOpened, [this] { Note("video opened"); });
        subscriptions.emplace_back(e.rewardedVideoStarted, [this] { Note("video started"); });
        subscriptions.emplace_back(e.rewardedVideoEnded, [this] { Note("video ended"); });
        // Placement and amount become part of the text, as in "rewarded ads_gems 1", so a reward
        // for the wrong placement fails the comparison.
        subscriptions.emplace_back(e.rewardedVideoRewarded, [this](const sdk::AdPlacement& p) {
            Note("rewarded " + p.placementName + " " + std::to_string(p.rewardAmount));
        });
        subscriptions.emplace_back(e.rewardedVideoClosed, [this] { Note("video closed"); });
        subscriptions.emplace_back(e.rewardedVideoShowFailed, [this](const sdk::AdError& error) {
            Note("video failed " + std::to_string(error.code));
        });
        subscriptions.emplace_back(e.interstitialOpened, [this] { Note("inter opened"); });
        subscriptions.emplace_back(e.interstitialClosed, [this] { Note("inter closed"); });
        subscriptions.emplace_back(e.interstitialShowFailed, [this](const sdk::AdError& error) {
            Note("inter failed " + std::to_string(error.code));
        });
        subscriptions.emplace_back(e.impressionDataReady, [this](const sdk::ImpressionData& data) {
            Note("impression " + data.adUnit + " " + data.placement + " " + data.country);
        });
    }
};

TEST_F(AdsSdkTest, StartRecordsTheSettingsAndReportsOnALaterFrame) {
    // These settings are made before Init and read back after it, so Init must not put them back
    // to defaults.
    AdsSdk::ShouldTrackNetworkState(true);
    AdsSdk::SetClientSideCallbacks(true);
    AdsSdk::SetConsent(false);
    AdsSdk::Init("5e3bd9f27", {"rewardedvideo", "interstitial", "banner"});
    EXPECT_EQ(Take(), Events{}) << "nothing is raised inside the call";
    Frames(1);
    EXPECT_EQ(Take(), (Events{"initialized", "available"}));
    EXPECT_TRUE(AdsSdk::isInitialized());
    EXPECT_EQ(AdsSdk::appKey(), "5e3bd9f27");
    EXPECT_EQ(AdsSdk::adUnits(), (std::vector<std::string>{"rewardedvideo", "interstitial", "banner"}));
    EXPECT_EQ(AdsSdk::consent(), false);
    EXPECT_TRUE(AdsSdk::tracksNetworkState());
    EXPECT_TRUE(AdsSdk::hasClientSideCallbacks());
}

TEST_F(AdsSdkTest, NothingIsReadyOrShownBeforeStart) {
    // A load asked before Init is not kept for later: the interstitial is still not ready.
    AdsSdk::LoadInterstitial();
    EXPECT_FALSE(AdsSdk::IsRewardedVideoAvailable());
    EXPECT_FALSE(AdsSdk::IsInterstitialReady());
    // A show before Init is answered with an error event on the next frame, so a caller waiting
    // for a result gets one.
    AdsSdk::ShowRewardedVideo("p");
    Frames(1);
    EXPECT_EQ(Take(), Events{"video failed " + std::to_string(sdk::AdError::kNotInitialized)});
}

TEST_F(AdsSdkTest, VideoPlaysForItsLengthThenRewardsAndCloses) {
    Start();
    AdsSdk::ShowRewardedVideo("ads_gems");
    EXPECT_EQ(Take(), Events{});
    Frames(1);
    EXPECT_EQ(Take(), (Events{"video opened", "video started", "impression rewarded_video ads_gems US"}));
    // The two waits check 0.1 s before and 0.1 s after the video's length, so an early or a late
    // end would both be noticed.
    Seconds(AdsSdk::timings().videoSeconds - 0.1);
    EXPECT_EQ(Take(), Events{}) << "still playing";
    Seconds(0.2);
    // The reward comes before the close, so a handler of the close event can already know whether
    // the video paid.
    EXPECT_EQ(Take(), (Events{"video ended", "rewarded ads_gems 1", "video closed"}));
    ASSERT_EQ(AdsSdk::Shows().size(), 1u);
    const sdk::AdShow& show = AdsSdk::Shows()[0];
    EXPECT_EQ(show.placement, "ads_gems");
    // The record kept for a show uses bare event names, without the "video" prefix that this
    // fixture adds.
    EXPECT_EQ(show.events, (Events{"opened", "started", "impression", "ended", "rewarded", "closed"}));
    EXPECT_TRUE(show.finished);
}

TEST_F(AdsSdkTest, EachModeServesItsAdverts) {
    struct Case {
        AdsMode mode;
        bool video;
        bool interstitial;
        bool network;
    };
    const Case cases[] = {
        {AdsMode::Video, true, true, true},
        {AdsMode::Interstitial, false, true, true},
        {AdsMode::None, false, false, true},
        {AdsMode::Offline, false, false, false},
    };
    // One start serves the four cases, so a mode change has to take effect on a running SDK.
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(sdk::ToString(c.mode));
        AdsSdk::SetMode(c.mode);
        // With the default timings a load completes within the call, so readiness can be asked
        // without running a frame.
        AdsSdk::LoadInterstitial();
        EXPECT_EQ(AdsSdk::IsRewardedVideoAvailable(), c.video);
        EXPECT_EQ(AdsSdk::IsInterstitialReady(), c.interstitial);
        EXPECT_EQ(engine::Application::internetReachability() != engine::NetworkReachability::NotReachable, c.network);
        // Writing a mode as text and parsing it again must give the same mode; a text that names
        // no mode parses to nullopt.
        EXPECT_EQ(sdk::ParseAdsMode(sdk::ToString(c.mode)), c.mode);
    }
    EXPECT_EQ(sdk::ParseAdsMode("banner"), std::nullopt);
}

TEST_F(AdsSdkTest, AvailabilityChangesAreReported) {
    Start();
    // The start left video available. Only the first of these two changes alters that, so a single
    // "unavailable" is expected.
    AdsSdk::SetMode(AdsMode::Interstitial);
    AdsSdk::SetMode(AdsMode::None);  // still unavailable: no second report
    Frames(1);
    AdsSdk::SetMode(AdsMode::Video);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"unavailable", "available"}));
}

TEST_F(AdsSdkTest, InterstitialIsUsedUpByItsShowAndClosesAfterItsLength) {
    Start();
    AdsSdk::SetMode(AdsMode::Interstitial);
    Frames(1);
    // Drops the "unavailable" report caused by the mode change above.
    Take();
    AdsSdk::LoadInterstitial();
    AdsSdk::ShowInterstitial("Video_gacha");
    // The advert is spent inside the call, before the frame that reports it opened.
    EXPECT_FALSE(AdsSdk::IsInterstitialReady());
    Frames(1);
    EXPECT_EQ(Take(), (Events{"inter opened", "impression interstitial Video_gacha US"}));
    Seconds(AdsSdk::timings().interstitialSeconds + 0.05);
    EXPECT_EQ(Take(), Events{"inter closed"});
    // No load was asked after the first show, so this one must fail. The request count of 1 below
    // also shows that a show does not load a replacement.
    AdsSdk::ShowInterstitial("Video_gacha");
    Frames(1);
    EXPECT_EQ(Take(), Events{"inter failed " + std::to_string(sdk::AdError::kNoAdsToShow)});
    EXPECT_EQ(AdsSdk::interstitialLoadRequests(), 1);
}

TEST_F(AdsSdkTest, OneAdvertShowsAtATime) {
    Start();
    AdsSdk::LoadInterstitial();
    // The three calls fall in one frame. The first holds the screen and the other two are refused,
    // although an interstitial is loaded.
    AdsSdk::ShowRewardedVideo("first");
    AdsSdk::ShowRewardedVideo("second");
    AdsSdk::ShowInterstitial("third");
    Seconds(4);
    // Kept in a variable because Take empties the list and several counts are made from it.
    const Events events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "video failed " + std::to_string(sdk::AdError::kShowInProgress)),
              1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "inter failed " + std::to_string(sdk::AdError::kShowInProgress)),
              1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded first 1"), 1);
    EXPECT_TRUE(AdsSdk::IsInterstitialReady()) << "a failed show keeps the loaded interstitial";
}

TEST_F(AdsSdkTest, ASlowLoadIsReadyLaterAndIsDroppedWhenTheModeStopsServing) {
    Start();
    // The values are the video length, the interstitial length and the load delay, so a load now
    // needs half a second.
    AdsSdk::SetTimings({3.0f, 2.0f, 0.5f});
    AdsSdk::SetMode(AdsMode::Interstitial);
    AdsSdk::LoadInterstitial();
    EXPECT_FALSE(AdsSdk::IsInterstitialReady());
    Seconds(0.55);
    EXPECT_TRUE(AdsSdk::IsInterstitialReady());
    // Even a finished load is lost when the mode stops serving, and going back to the old mode
    // needs a new request.
    AdsSdk::SetMode(AdsMode::None);
    EXPECT_FALSE(AdsSdk::IsInterstitialReady());
    AdsSdk::SetMode(AdsMode::Interstitial);
    AdsSdk::LoadInterstitial();
    AdsSdk::SetMode(AdsMode::Offline);  // the load under way fails
    AdsSdk::SetMode(AdsMode::Interstitial);
    // Waits the whole load delay again, to show that the cancelled load does not resume once the
    // mode serves adverts.
    Seconds(0.55);
    EXPECT_FALSE(AdsSdk::IsInterstitialReady());
}

TEST_F(AdsSdkTest, AnEventRaisedByAHandlerWaitsForTheNextFrame) {
    Start();
    sdk::AdsSubscription again(AdsSdk::Events().rewardedVideoClosed, [] { AdsSdk::ShowRewardedVideo("again"); });
    // A video of zero length opens, pays and closes within one frame, so the second show is asked
    // for while events are being delivered. If its events joined the same frame, the two shows
    // would follow each other without end.
    AdsSdk::SetTimings({0.0f, 2.0f, 0.0f});
    AdsSdk::ShowRewardedVideo("first");
    Frames(1);
    // The last event of this frame is the first video's close; the second video's opening must be
    // the first event of the next.
    EXPECT_EQ(Take().back(), "video closed");
    Frames(1);
    EXPECT_EQ(Take().front(), "video opened");
}

TEST_F(AdsSdkTest, AnEndedSubscriptionIsNotCalled) {
    Start();
    int calls = 0;
    {
        // The subscription ends with this block, after the show was requested but before the frame
        // that delivers "opened". A handler must therefore be looked up at delivery, not when the
        // event is queued.
        sdk::AdsSubscription subscription(AdsSdk::Events().rewardedVideoOpened, [&calls] { ++calls; });
        AdsSdk::ShowRewardedVideo("p");
    }
    Frames(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
