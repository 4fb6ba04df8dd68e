// Rewarded adverts end to end: the facade, the adapter and the SDK stand-in on the manual clock,
// with the dialog and waiting popups built from their templates.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/templates/AdManagerTemplate.h"
#include "content/templates/PopupDialogCanvasTemplate.h"
#include "content/templates/WaitingCanvasTemplate.h"
#include "engine/CommittedPrefs.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ads/AdsSdk.h"
#include "services/AdManager.h"
#include "services/Analytics.h"
#include "services/MediationController.h"
#include "services/PopupDialogCanvas.h"
#include "services/WaitingCanvas.h"
#include "services/ZephyrAdManager.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using sdk::AdsMode;
using sdk::AdsSdk;
using Names = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;
// Also the name of an event: a paid video sends "event_watch_video" with the placement as its
// parameter, then an event named after the placement itself.
constexpr const char* kPlacement = "ads_gems";

class RewardedAdTest : public gametest::GameTest {
protected:
    RewardedAdTest() {
        AdsSdk::Reset();
        AdsSdk::SetMode(AdsMode::Video);
        RegisterAdManagerTemplate();
        RegisterPopupDialogCanvasTemplate();
        RegisterWaitingCanvasTemplate();
        // Each save stores a copy of the rewards run so far. One save after the reward gives
        // {{"gems"}}; a save made too early would give an empty inner list.
        ZephyrAdManager::SetSaveGame([this] { saves.push_back(rewards); });
        StartAnalytics();
        // Marked after analytics has started, so that Events() leaves out whatever the start
        // itself sent.
        analyticsStart = Analytics::RecordedEvents().size();
    }
    ~RewardedAdTest() override {
        // The hook captures this fixture, so it must be gone before the fixture is.
        ZephyrAdManager::SetSaveGame(nullptr);
        AdsSdk::Reset();
        engine::Application::Reset();
    }

    // What the start-up screen does: the advert object in the scene, then the advert start.
    void StartAds() {
        StartAdverts();
        Frames(1);
    }

    // On the test's own frame time.
    void Frames(int count) { runtime.RunFrames(count, frame); }
    // Hides the base version so that the test's own frame length counts: 5 s is 300 frames at 1/60
    // s, but 294 at 0.017 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / frame + 0.5)); }

    std::function<void()> Reward(std::string name) {
        return [this, name] { rewards.push_back(name); };
    }

    // Analytics events sent since the test began, "name" or "name key=value"; the revenue
    // reporter's impression events are tested with it.
    Names Events() const {
        Names names;
        const auto& all = Analytics::RecordedEvents();
        // Starts at the mark and not at 0, since the list still holds the events of earlier tests.
        for (std::size_t i = analyticsStart; i < all.size(); ++i) {
            if (all[i].name == "ad_impression_ironsource") continue;
            std::string text = all[i].name;
            for (const auto& parameter : all[i].parameters) text += " " + parameter.name + "=" + parameter.Text();
            names.push_back(text);
        }
        return names;
    }

    // Instance() builds the popup when there is none yet, so a test that expects no dialog asks
    // Instantiated() before it calls this.
    static PopupDialogCanvas& Dialog() { return *PopupDialogCanvas::Instance(); }
    static WaitingCanvas& Waiting() { return *WaitingCanvas::Instance(); }
    // Needs a living advert object whose mediation is a MediationController; otherwise a null
    // pointer is dereferenced.
    static MediationController& Adapter() {
        return *dynamic_cast<MediationController*>(AdManager::Instance->Mediation());
    }
    static bool Logged(engine::LogType type, std::string_view part) {
        for (const auto& entry : engine::Debug::Entries())
            if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    // RetryTest sets another length; Frames() and Seconds() follow it.
    double frame = kFrame;
    Names rewards;               // reward callbacks run, by name
    std::vector<Names> saves;    // the rewards already run at each save
    std::size_t analyticsStart;  // the analytics list outlives each test
};

TEST_F(RewardedAdTest, EachStatusShowsItsAdvertItsDialogAndItsEvents) {
    struct Case {
        AdsMode mode;
        RewardAdStatus status;
        int dialog;  // -1: none
        // Sent before ShowAdsReward() returns, while eventsLater holds those sent once the advert
        // has played.
        Names eventsAtOnce;
        Names eventsLater;
        bool paid;
    };
    const std::string watch = std::string("event_watch_video watch_video=") + kPlacement;
    // A missing video is reported even when an interstitial takes its place and the reward is
    // still paid. With neither advert, two more events follow, one for the interstitial and one
    // for the pair. Offline has its own two events and its own dialog.
    const Case cases[] = {
        {AdsMode::Video, RewardAdStatus::ShowVideoReward, -1, {}, {watch, kPlacement}, true},
        {AdsMode::Interstitial, RewardAdStatus::ShowInterstitialReward, -1, {"Monetize_no_reward"}, {}, true},
        {AdsMode::None,
         RewardAdStatus::NoVideoNoInterstitialReward,
         PopupDialogCanvas::kNoAdvert,
         {"Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"},
         {},
         false},
        {AdsMode::Offline,
         RewardAdStatus::NoInternet,
         PopupDialogCanvas::kNoInternet,
         {"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sdk::ToString(c.mode));
        AdsSdk::Reset();
        AdsSdk::SetMode(c.mode);
        StartAds();
        // Moved up for each case, so that events of the start-up and of the cases before it are
        // not counted again.
        analyticsStart = Analytics::RecordedEvents().size();
        // Read after the start-up, so that the offline check below compares the effect of the
        // request alone.
        const int loadsBefore = AdsSdk::interstitialLoadRequests();

        EXPECT_EQ(ZephyrAdManager::ShowAdsReward(Reward("gems"), kPlacement, true), c.status);
        EXPECT_EQ(Dialog().isShow, c.dialog >= 0);
        if (c.dialog >= 0) {
            EXPECT_EQ(Dialog().messageId(), c.dialog);
        }
        EXPECT_EQ(Events(), c.eventsAtOnce);
        EXPECT_TRUE(rewards.empty()) << "the reward waits for the advert";

        // Long enough for either advert to play to its end and pay.
        Seconds(5);
        // Events() still begins at the same mark, so the expected list is the immediate events
        // followed by the later ones.
        Names all = c.eventsAtOnce;
        all.insert(all.end(), c.eventsLater.begin(), c.eventsLater.end());
        EXPECT_EQ(Events(), all);
        EXPECT_EQ(rewards, c.paid ? Names{"gems"} : Names{});
        EXPECT_EQ(saves, c.paid ? std::vector<Names>{{"gems"}} : std::vector<Names>{}) << "saved after the reward";
        ASSERT_FALSE(AdManager::Instance->Requests().empty());
        EXPECT_EQ(AdManager::Instance->Requests().back().saved, c.paid);
        if (c.mode == AdsMode::Offline) {
            EXPECT_TRUE(AdsSdk::Shows().empty());
            EXPECT_EQ(AdsSdk::interstitialLoadRequests(), loadsBefore) << "no network: the adapter is not asked";
        }

        // The next case creates its own advert object, so this one is destroyed at once. The
        // dialog outlives the loop body and is hidden by hand, or the next case could find it
        // open.
        engine::Object::DestroyImmediate(AdManager::Instance->gameObject());
        if (Dialog().isShow) Dialog().Hide();
        rewards.clear();
        saves.clear();
    }
}

TEST_F(RewardedAdTest, TheRequestWithoutAutoLogSendsNoEventsAndShowsNoDialog) {
    StartAds();
    for (AdsMode mode : {AdsMode::None, AdsMode::Offline}) {
        // The mode changes while the adverts are running, with no new start: the request goes by
        // the network and adverts of the moment.
        AdsSdk::SetMode(mode);
        AdManager::Instance->ShowAdsReward(Reward("wheel"), "video_reward_chest_key", false);
    }
    EXPECT_EQ(Events(), Names{});
    EXPECT_FALSE(PopupDialogCanvas::Instantiated() && Dialog().isShow);
}

TEST_F(RewardedAdTest, OfTwoRequestsBeforeARewardOnlyTheSecondIsPaid) {
    StartAds();
    EXPECT_EQ(ZephyrAdManager::ShowAdsReward(Reward("first"), "Video_Sell_X3", true), RewardAdStatus::ShowVideoReward);
    EXPECT_EQ(ZephyrAdManager::ShowAdsReward(Reward("second"), "ads_gems", true), RewardAdStatus::ShowVideoReward);
    Seconds(5);
    // The second request replaces the stored callback, so the first is dropped without pay. The
    // events below name the second placement too, and there is one save for the one payout.
    EXPECT_EQ(rewards, Names{"second"});
    EXPECT_EQ(Events(), (Names{"event_watch_video watch_video=ads_gems", "ads_gems"}));
    EXPECT_EQ(saves.size(), 1u);
}

// The reward and the save after it are one step: a kill while it runs leaves neither in the file.
TEST_F(RewardedAdTest, APayoutAndItsSaveCommitTogether) {
    // The process id keeps runs that go on at the same time out of each other's file.
    const auto folder = std::filesystem::temp_directory_path() / ("rewarded_ad_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "prefs.db";
    // Takes the place of the in-memory store the fixture opened, because the test must look at
    // what has reached a file.
    engine::PlayerPrefs::Open(file);
    std::optional<std::string> gemsAtTheSave;
    ZephyrAdManager::SetSaveGame([&] {
        // Reads the file, not the live store, at the moment of the save. GEM is already 5 in the
        // store by then, but a value found here would mean that the reward was committed on its
        // own.
        gemsAtTheSave = engine::committed_prefs::Committed(file, "GEM");
        engine::PlayerPrefs::SetString("Muscle", "0");
    });
    StartAds();
    ZephyrAdManager::ShowAdsReward([] { engine::PlayerPrefs::SetInt("GEM", 5); }, kPlacement, true);
    Seconds(5);
    EXPECT_EQ(gemsAtTheSave, std::nullopt) << "the reward is not in the file before the save is";
    EXPECT_EQ(engine::committed_prefs::Committed(file, "GEM"), "5");
    EXPECT_EQ(engine::committed_prefs::Committed(file, "Muscle"), "0");
    // Closed before the folder is deleted, so that the store no longer holds the file.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}

TEST_F(RewardedAdTest, APayoutPaysOnceWhateverComesAfterIt) {
    StartAds();
    ZephyrAdManager::ShowAdsReward(Reward("gems"), kPlacement, true);
    Seconds(5);
    ASSERT_EQ(rewards, Names{"gems"});
    // A repeated reward event, and a late close of an armed substitute.
    AdsSdk::Events().rewardedVideoRewarded.Invoke({kPlacement, "Virtual Item", 1});
    // Arms the substitute by hand, so that the close below would pay again if the first payout had
    // left its callback in place.
    Adapter().SetInterBackup();
    AdsSdk::Events().interstitialClosed.Invoke();
    EXPECT_EQ(rewards, Names{"gems"});
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(Events().size(), 2u) << "no second pair of video events";
}

TEST_F(RewardedAdTest, OnlyAnArmedInterstitialCloseIsASubstitutePayout) {
    AdsSdk::SetMode(AdsMode::Interstitial);
    StartAds();
    // Sets a callback without making a request, so the adapter is not armed: the close that
    // follows must pay nothing, though it still asks for the next advert.
    AdManager::Instance->onGetReward = Reward("pending");
    int loads = AdsSdk::interstitialLoadRequests();
    AdsSdk::Events().interstitialClosed.Invoke();
    EXPECT_EQ(rewards, Names{});
    EXPECT_EQ(AdsSdk::interstitialLoadRequests(), loads + 1) << "every close asks for the next interstitial";

    EXPECT_EQ(ZephyrAdManager::ShowAdsReward(Reward("gems"), kPlacement, true), RewardAdStatus::ShowInterstitialReward);
    // The request arms the adapter, and the close pays once and disarms it, so a later ordinary
    // close is no payout.
    EXPECT_TRUE(Adapter().isInterBackup);
    Seconds(3);
    EXPECT_EQ(rewards, Names{"gems"});
    EXPECT_FALSE(Adapter().isInterBackup);
    EXPECT_TRUE(AdsSdk::IsInterstitialReady()) << "the next one was loaded after the close";
}

TEST_F(RewardedAdTest, ConsentFollowsAgreeGdpr) {
    struct Case {
        int stored;  // -1: absent
        bool consent;
    };
    // Consent needs a stored value of exactly 1; an absent value, 0 and even 2 count as no
    // consent.
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.stored);
        // Removes the value of the case before, without which the absent case would depend on the
        // order of the table.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("agreeGDPR", c.stored);
        AdsSdk::Reset();
        StartAds();
        EXPECT_EQ(AdsSdk::consent(), c.consent);
        EXPECT_TRUE(AdsSdk::isInitialized());
        EXPECT_EQ(AdsSdk::appKey(), MediationController::BuildAppKey());
        EXPECT_EQ(AdsSdk::adUnits(), (Names{"rewardedvideo", "interstitial", "banner"}));
        EXPECT_TRUE(Logged(engine::LogType::Log, "InitAds"));
        engine::Object::DestroyImmediate(AdManager::Instance->gameObject());
    }
}

TEST_F(RewardedAdTest, TheAppKeyIsASettingAndABadOneFallsBackToTheBuiltInKey) {
    struct Case {
        std::string set;
        std::string used;
        bool error;
    };
    const std::string builtIn = MediationController::BuildAppKey();
    // The accepted key has nine characters, digits and lower-case letters. One with capitals and
    // one of eight characters are refused, and the built-in key is used with an error logged.
    for (const Case& c : {Case{"0123abcde", "0123abcde", false}, Case{"5E3BD9F27", builtIn, true},
                          Case{"", builtIn, true}, Case{"5e3bd9f2", builtIn, true}}) {
        SCOPED_TRACE(c.set);
        AdsSdk::Reset();
        // The log is emptied for each case, because the check below also expects the error to be
        // absent.
        engine::Debug::Clear();
        // Built by hand and not through StartAds(), since the key has to be set between creating
        // the object and Init(), which reads it.
        engine::GameObject* manager = engine::Object::Instantiate(engine::Resources::Load("AdManager"));
        manager->GetComponentInChildren<MediationController>()->appKey = c.set;
        ZephyrAdManager::Init();
        EXPECT_EQ(AdsSdk::appKey(), c.used);
        EXPECT_EQ(Logged(engine::LogType::Error, "app key"), c.error);
        engine::Object::DestroyImmediate(manager);
    }
    EXPECT_TRUE(MediationController::IsValidAppKey(builtIn));
}

// The object a retry caller starts its routine on.
class Caller : public engine::Component {};

class RetryTest : public RewardedAdTest {
protected:
    // A frame length that puts neither a try nor the end of the window on a rounding boundary.
    RetryTest() { frame = 0.017; }

    // The lucky wheel's video spin: the waiting overlay, then the retry routine on the caller.
    void Retry() {
        // Its 15 seconds outlast the time these tests follow, so when the overlay is found hidden,
        // the retry routine hid it and not the time-out.
        Waiting().Show("", nullptr, 15.0f);
        caller = engine::GameObject::Create("UiLuckyWheel")->AddComponent<Caller>();
        // The first try is made inside this call, before a frame has run. The routine belongs to
        // the caller's component and ends with its object.
        caller->StartCoroutine(AdManager::ShowAdsRewardRetry(Reward("spin"), "video_reward_lucky_wheel"));
    }
    // Game time of each try and of the dialog, from the start, over `seconds`.
    void Follow(double seconds) {
        const double start = engine::Time::timeAsDouble();
        std::size_t seen = 0;
        // Looks before running each frame, so the try made when the routine started is recorded at
        // time 0 and a later one at the time of the frame that made it.
        for (double at = 0; at <= seconds; at += frame) {
            for (; seen < AdManager::Instance->Requests().size(); ++seen)
                tries.push_back(engine::Time::timeAsDouble() - start);
            // Keeps the first sighting; dialogAt stays -1 when no dialog appears.
            if (dialogAt < 0 && PopupDialogCanvas::Instantiated() && Dialog().isShow)
                dialogAt = engine::Time::timeAsDouble() - start;
            Frames(1);
        }
    }

    engine::Component* caller = nullptr;
    std::vector<double> tries;
    double dialogAt = -1;
};

TEST_F(RetryTest, WithNoAdvertItTriesEveryHalfSecondThenGivesUpAfterTwoSeconds) {
    AdsSdk::SetMode(AdsMode::None);
    StartAds();
    Retry();
    Follow(3);
    // The tries fall on frames 0, 30, 60 and 90. The next would be on frame 120, but the window
    // closes on frame 118.
    ASSERT_EQ(tries.size(), 4u);
    for (std::size_t i = 1; i < tries.size(); ++i) EXPECT_NEAR(tries[i] - tries[i - 1], 30 * frame, 1e-6);
    EXPECT_NEAR(dialogAt, 118 * frame, 1e-6) << "the first frame past two seconds";
    EXPECT_EQ(Dialog().messageId(), PopupDialogCanvas::kNoAdvert);
    EXPECT_FALSE(Waiting().isShow);
    // One event fewer than a direct request sends: "Monetize_no_interstitial" is not among them.
    EXPECT_EQ(Events(), (Names{"Monetize_no_reward", "Monetize_no_reward_no_interstitial"}));
    EXPECT_EQ(rewards, Names{});
}

TEST_F(RetryTest, WithNoNetworkItStopsAtTheFirstTry) {
    AdsSdk::SetMode(AdsMode::Offline);
    StartAds();
    Retry();
    Follow(3);
    // Waiting cannot help without a network, so the routine gives up inside its first try and the
    // dialog is there at time 0.
    EXPECT_EQ(tries.size(), 1u);
    EXPECT_NEAR(dialogAt, 0.0, 0.001);
    EXPECT_EQ(Dialog().messageId(), PopupDialogCanvas::kNoInternet);
    EXPECT_FALSE(Waiting().isShow);
    EXPECT_EQ(Events(), (Names{"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"}));
}

TEST_F(RetryTest, ASubstituteThatLoadsWithinTheWindowIsShownAndPaid) {
    AdsSdk::SetMode(AdsMode::Interstitial);
    AdsSdk::SetTimings({3.0f, 2.0f, 0.7f});
    StartAds();
    Retry();
    // Leaves time after the third try, at about 1 s, for the substitute to be shown, closed and
    // paid.
    Follow(4);
    ASSERT_EQ(tries.size(), 3u) << "not ready at 0 and 0.5 s, ready at 1 s";
    EXPECT_EQ(AdManager::Instance->Requests().back().status, RewardAdStatus::ShowInterstitialReward);
    EXPECT_LT(dialogAt, 0) << "no dialog";
    EXPECT_FALSE(Waiting().isShow);
    EXPECT_EQ(rewards, Names{"spin"});
    EXPECT_EQ(Events(), Names{}) << "the retry callers ask without auto log";
}

TEST_F(RetryTest, StopsWithItsCallersObject) {
    AdsSdk::SetMode(AdsMode::None);
    StartAds();
    Retry();
    // The first try has already been made by Retry(), hence the one recorded below; what must not
    // come are further tries and the closing dialog.
    engine::Object::Destroy(caller->gameObject());
    Follow(3);
    EXPECT_EQ(tries.size(), 1u);
    EXPECT_LT(dialogAt, 0);
}

TEST_F(RewardedAdTest, WithoutAnAdvertObjectTheFacadeAnswersNoAdvert) {
    // StartAds() is not called here, so the facade has to answer by itself: it logs the error and
    // still shows the dialog a player would get with no advert.
    EXPECT_EQ(ZephyrAdManager::ShowAdsReward(Reward("gems"), kPlacement, true),
              RewardAdStatus::NoVideoNoInterstitialReward);
    EXPECT_EQ(Dialog().messageId(), PopupDialogCanvas::kNoAdvert);
    EXPECT_TRUE(Logged(engine::LogType::Error, "no AdManager"));
}

TEST_F(RewardedAdTest, TheDialogShowsOneMessageAndItsCloseButtonHidesIt) {
    PopupDialogCanvas& dialog = Dialog();
    EXPECT_FALSE(dialog.gameObject()->activeSelf()) << "hidden until shown";
    dialog.Show(PopupDialogCanvas::kNoInternet);
    EXPECT_TRUE(dialog.gameObject()->activeSelf());
    // The messages share one dialog, so showing one must also switch the other's icon and text
    // off.
    EXPECT_FALSE(dialog.imgIconText[0]->gameObject()->activeSelf());
    EXPECT_TRUE(dialog.imgIconText[1]->gameObject()->activeSelf());
    dialog.btnClose->onClick.Invoke();
    EXPECT_FALSE(dialog.isShow);
    EXPECT_FALSE(dialog.gameObject()->activeSelf());
    // An unknown message number leaves the dialog closed and logs an error.
    dialog.Show(7);
    EXPECT_FALSE(dialog.isShow);
    EXPECT_TRUE(Logged(engine::LogType::Error, "no message 7"));
}

TEST_F(RewardedAdTest, ASecondWaitingShowReplacesTheTimeOut) {
    WaitingCanvas& waiting = Waiting();
    EXPECT_FALSE(waiting.gameObject()->activeSelf());
    Names fired;
    waiting.Show(
        "first", [&fired] { fired.push_back("first"); }, 1.0f);
    Seconds(0.5);
    // The action records "shown" if the popup is still open when it runs, so the expected "second"
    // also proves that hiding comes first.
    waiting.Show(
        "second", [&fired, &waiting] { fired.push_back(waiting.isShow ? "shown" : "second"); }, 1.0f);
    EXPECT_EQ(waiting.text->text, "second");
    EXPECT_NEAR(waiting.timeLeft(), 1.0f, 0.02f);
    // Now 1.4 s after the first Show(), whose time-out would have come at 1 s; the further 0.2 s
    // passes the second one's end, at 1.5 s.
    Seconds(0.9);
    EXPECT_TRUE(waiting.isShow);
    Seconds(0.2);
    EXPECT_EQ(fired, Names{"second"}) << "hidden before its action runs";
    EXPECT_FALSE(waiting.gameObject()->activeSelf());
    EXPECT_EQ(waiting.timeLeft(), 0.0f);
}

}  // namespace
}  // namespace game
