// Analytics start-up, the events it lets through, advert revenue reports and remote values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/GameServiceTemplate.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/Helper.h"
#include "framework/Logger.h"
#include "sdk/ads/ImpressionData.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/RemoteConfig.h"
#include "sdk/attribution/AttributionSdk.h"
#include "services/Analytics.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/BriskRemoteConfig.h"
#include "services/GameService.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using sdk::AnalyticsSdk;
using sdk::RemoteConfig;
using Names = std::vector<std::string>;

// Takes the game service through its start frame by frame, then compares what the analytics,
// attribution and remote-configuration SDKs recorded. Their state is static, so the constructor
// resets them before a service exists. Ordinary events reach the SDK only once the service has
// initialised analytics, while ad impressions get through earlier. Remote reads return the
// caller's default until a fetched value has been activated and can be parsed.
class AnalyticsTest : public gametest::GameTest {
protected:
    AnalyticsTest() {
        AnalyticsSdk::Reset();
        RemoteConfig::Reset();
        sdk::AttributionSdk::Reset();
        BriskRemoteConfig::Reset();
        RegisterGameServiceTemplate();
    }
    ~AnalyticsTest() override {
        AnalyticsSdk::Reset();
        RemoteConfig::Reset();
        BriskRemoteConfig::Reset();
        // Single tests take the network away or replace the time source. Both settings are static
        // and would reach the next test if they were not put back here.
        engine::Application::Reset();
        Helper::SetNowSource({});
    }

    // The service's first frame asks, the next one sees the answer; remote defaults land a frame later.
    GameService* StartService() {
        GameService* service = GameService::Instance();
        Frames(3);
        return service;
    }

    // Flattens each event to its name followed by " name=value" for each parameter in the order
    // recorded, so one string comparison covers names, values and order. A watch-video event
    // becomes "event_watch_video watch_video=ads_gems".
    static Names Sent() {
        Names names;
        for (const auto& event : AnalyticsSdk::Events()) {
            std::string text = event.name;
            for (const auto& parameter : event.parameters) text += " " + parameter.name + "=" + parameter.Text();
            names.push_back(text);
        }
        return names;
    }

    // A complete impression that gets reported. Tests for the refusals take a copy and remove one
    // member, so that member alone decides the result.
    static sdk::ImpressionData Impression() {
        sdk::ImpressionData data;
        data.adNetwork = "net";
        data.adUnit = "rewarded_video";
        data.revenue = 0.012;
        data.placement = "ads_gems";
        data.country = "US";
        data.instanceName = "Bidding";
        data.encryptedCPM = "ecpm";
        return data;
    }
};

TEST_F(AnalyticsTest, StartSetsUpAnalyticsAndRemoteConfiguration) {
    // 2024 is a leap year, so 31 December is day 366, the last_login value expected below. A count
    // that missed 29 February would give 365.
    Helper::SetNowSource([] { return std::chrono::local_days{std::chrono::year{2024} / 12 / 31} + std::chrono::hours{9}; });
    GameService* service = StartService();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(*service->sdkReady, VerifySdk::Done);
    EXPECT_TRUE(service->AnalyticsInitialized);
    EXPECT_TRUE(AnalyticsSdk::collectionEnabled());
    EXPECT_EQ(AnalyticsSdk::sessionTimeout(), std::chrono::minutes(30));
    EXPECT_EQ(AnalyticsSdk::UserProperties(),
              (std::vector<std::pair<std::string, std::string>>{{"last_login", "366"}, {"app_version", "20009"}}));
    EXPECT_TRUE(BriskRemoteConfig::InitSuccess());
}

TEST_F(AnalyticsTest, EventsBeforeTheStartAreLostButTheImpressionIsNot) {
    // Creates the service but runs no frame, so analytics is not initialised when the next three
    // calls are made.
    GameService::Instance();
    Analytics::LogTapToPlay();
    Analytics::LogFirstLogJoystick();
    AnalyticsRevenueAds::SendEvent(Impression());
    Frames(3);
    ASSERT_EQ(Sent().size(), 1u);
    // Only the name is compared: "ad_impression_ironsource" is 24 characters long, and the
    // parameters follow it.
    EXPECT_EQ(Sent()[0].substr(0, 24), "ad_impression_ironsource");
    // The preference marks the event as used. Setting it for an event that was lost would mean the
    // event is never sent.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("first_use_joystik", 0), 0) << "the one-time event is still to come";

    Analytics::LogFirstLogJoystick();
    Analytics::LogFirstLogJoystick();
    Analytics::LogTapToPlay();
    // Level numbers are padded to at least three digits and never cut: 7 gives 007, 100 stays 100
    // and 1234 stays 1234.
    Analytics::LogEndGameWin(7);
    Analytics::LogEndGameLose(100);
    Analytics::LogEndGameWin(1234);
    Analytics::LogEventWatchVideo("ads_gems");
    Analytics::LogEventByName("ads_gems");
    const Names sent = Sent();
    // Skips the impression already in the list. The two joystick calls must show up as one entry,
    // because the first of them sets the preference.
    EXPECT_EQ(Names(sent.begin() + 1, sent.end()),
              (Names{"first_use_joystik", "tap_to_play", "level_win_007", "level_lose_100", "level_win_1234",
                     "event_watch_video watch_video=ads_gems", "ads_gems"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("first_use_joystik", 0), 1);
}

TEST_F(AnalyticsTest, ImpressionEventAndAttributionReportCarryTheirParametersInOrder) {
    // No service is started here: one call feeds both the analytics event and the attribution
    // report.
    AnalyticsRevenueAds::SendEvent(Impression());
    EXPECT_EQ(Sent(), Names{"ad_impression_ironsource ad_platform=iron_source ad_source=net ad_unit_name=rewarded_video "
                            "currency=USD value=0.012 placement=ads_gems country_code=US ad_format=Bidding"});
    ASSERT_EQ(sdk::AttributionSdk::Reports().size(), 1u);
    const sdk::AdRevenue& report = sdk::AttributionSdk::Reports()[0];
    EXPECT_EQ(report.monetizationNetwork, "net");
    EXPECT_DOUBLE_EQ(report.revenue, 0.012);
    EXPECT_EQ(report.currency, "USD");
    // A vector of pairs, so order counts as well as content. The instance name travels as ad_type
    // here and as ad_format in the analytics event.
    EXPECT_EQ(report.additionalParameters,
              (std::vector<std::pair<std::string, std::string>>{{"country", "US"},
                                                                 {"ad_unit", "rewarded_video"},
                                                                 {"ad_type", "Bidding"},
                                                                 {"placement", "ads_gems"},
                                                                 {"ecpm_payload", "ecpm"}}));
}

TEST_F(AnalyticsTest, ImpressionWithoutRevenueOrNetworkReportsNothing) {
    sdk::ImpressionData noRevenue = Impression();
    // Revenue is optional, and this makes it absent, which differs from a revenue of zero.
    noRevenue.revenue.reset();
    sdk::ImpressionData noNetwork = Impression();
    noNetwork.adNetwork.clear();
    AnalyticsRevenueAds::SendEvent(noRevenue);
    AnalyticsRevenueAds::SendEvent(noNetwork);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(sdk::AttributionSdk::Reports().size(), 0u);
}

TEST_F(AnalyticsTest, FailedCheckOrStartLeavesAnalyticsOffForTheRun) {
    // Round 0 reports a missing dependency, round 1 throws during the check, and round 2 passes
    // the check but throws when collection is switched on. That is why sdkReady ends as Done in
    // round 2 and as Error in the other two, with analytics off in all three.
    for (int failure = 0; failure < 3; ++failure) {
        AnalyticsSdk::Reset();
        BriskRemoteConfig::Reset();
        if (failure == 0) AnalyticsSdk::SetDependencyStatus(sdk::DependencyStatus::UnavailableMissing);
        if (failure == 1) AnalyticsSdk::SetCheckThrows(true);
        if (failure == 2) AnalyticsSdk::SetCollectionThrows(true);
        engine::Debug::Clear();
        // Built directly instead of through Instance(), so each round gets a new service that goes
        // through the start again. It is destroyed at the end of the round.
        GameService* service = engine::GameObject::Create("GameService")->AddComponent<GameService>();
        Frames(3);
        // Switched off before the event is logged, so the silence checked below comes from the
        // service staying off and not from the SDK still throwing.
        AnalyticsSdk::SetCollectionThrows(false);
        EXPECT_FALSE(service->AnalyticsInitialized) << failure;
        EXPECT_EQ(*service->sdkReady, failure == 2 ? VerifySdk::Done : VerifySdk::Error) << failure;
        bool logged = false;
        for (const auto& entry : engine::Debug::Entries()) logged |= entry.type == engine::LogType::Error;
        EXPECT_TRUE(logged) << failure;
        // Gives the service time for another attempt. None may happen, so the event after these
        // frames is still dropped.
        Frames(5);
        Analytics::LogTapToPlay();
        EXPECT_TRUE(Sent().empty()) << failure;
        engine::Object::DestroyImmediate(service->gameObject());
    }
}

TEST_F(AnalyticsTest, LoggerLinesGoToTheCrashLog) {
    Logger::Log("Material Id is out of range, using material index 0");
    Logger::LogError("not kept");
    ASSERT_EQ(AnalyticsSdk::CrashLogLines().size(), 1u);
    EXPECT_EQ(AnalyticsSdk::CrashLogLines()[0], "Material Id is out of range, using material index 0");
}

// ---------------------------------------------------------------- remote values

TEST_F(AnalyticsTest, RemoteReadsUseTheCallersDefaultUntilTheValueCanBeRead) {
    RemoteConfig::SetServerValue("config_show_rate_game", " 7 ");
    EXPECT_EQ(BriskRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4) << "before set-up";
    StartService();
    Frames(1);  // the fetch's activation
    // Blanks around the number and a single sign are accepted. Text with anything else in it falls
    // back to the default, and so does 2147483648, one more than the largest 32-bit int.
    const std::vector<std::pair<std::string, int>> cases = {
        {" 7 ", 7}, {"-3", -3}, {"+12", 12}, {"seven", 4}, {"7.5", 4}, {"", 4}, {"2147483648", 4}, {"+-1", 4}};
    for (const auto& [text, expected] : cases) {
        RemoteConfig::Reset();  // the stand-in's cache would otherwise answer
        RemoteConfig::SetServerValue("config_show_rate_game", text);
        BriskRemoteConfig::FetchData();
        Frames(2);
        EXPECT_EQ(BriskRemoteConfig::GetIntConfig("config_show_rate_game", 4), expected) << '"' << text << '"';
        // A second default tells a fallback from a value that was read: "seven" gives 4 and then
        // 1000, while "-3" gives -3 both times.
        EXPECT_EQ(BriskRemoteConfig::GetIntConfig("config_show_rate_game", 1000), expected == 4 ? 1000 : expected);
    }
    EXPECT_EQ(BriskRemoteConfig::GetIntConfig("unknown", 4), 4);
    EXPECT_TRUE(BriskRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true));
    RemoteConfig::SetServerValue("next_reward_end_game_user_lose_it", "false");
    RemoteConfig::Reset();
    RemoteConfig::SetServerValue("next_reward_end_game_user_lose_it", "false");
    BriskRemoteConfig::FetchData();
    Frames(2);
    // The default passed in is true, so false can only have come from the server.
    EXPECT_FALSE(BriskRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true));
}

TEST_F(AnalyticsTest, NoNetworkAtTheFirstRunLeavesEveryDefault) {
    // Has to be set before the service starts, because the fetch belongs to the start.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    RemoteConfig::SetServerValue("config_show_rate_game", "2");
    RemoteConfig::SetServerValue("next_reward_end_game_user_lose_it", "false");
    StartService();
    Frames(2);
    // Set-up counts as successful even though the fetch failed. Callers can't take it as a sign
    // that server values have arrived.
    EXPECT_TRUE(BriskRemoteConfig::InitSuccess());
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, sdk::LastFetchStatus::Failure);
    EXPECT_EQ(BriskRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4);
    // Two different defaults both come back unchanged, which shows that nothing was stored under
    // the key.
    EXPECT_EQ(BriskRemoteConfig::GetIntConfig("config_show_rate_game", 1000), 1000);
    EXPECT_TRUE(BriskRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true));
}

}  // namespace
}  // namespace game
