/*
 * Brings analytics up in steps. Waking installs the advert revenue reporter; starting requests the
 * dependency check and launches a routine that waits for its answer. The two meet in one shared
 * atomic state: Done leads to StartAnalytics, Error to a log line.
 */
#include "services/GameService.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "framework/Helper.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/BriskConfig.h"
#include "services/BriskRemoteConfig.h"
#include "services/MediationController.h"

namespace game {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

// The day of the year, 1 to 366, of the device's local date.
std::string DayOfYear() {
    const auto now = Helper::Now();
    const std::chrono::local_days today = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{today};
    const std::chrono::local_days newYear{date.year() / std::chrono::January / 1};
    // Whole days since 1 January plus one: 1 February gives 31 + 1, so "32".
    return std::to_string((today - newYear).count() + 1);
}

}  // namespace

void GameService::OnAwake() {
    if (isDestroy) return;
    MediationController::SetRevenueReporter(AnalyticsRevenueAds::SendEvent);
}

void GameService::Start() {
    if (isDestroy) return;
    CheckDependencies();
    StartCoroutine(WaitForSdk());
}

// An exception counts as Error; otherwise the state would stay Verifying and WaitForSdk would poll
// for the rest of the run.
void GameService::CheckDependencies() {
    try {
        sdk::AnalyticsSdk::CheckAndFixDependenciesAsync([ready = sdkReady](sdk::DependencyStatus status) {
            *ready = status == sdk::DependencyStatus::Available ? VerifySdk::Done : VerifySdk::Error;
        });
    } catch (const std::exception& error) {
        *sdkReady = VerifySdk::Error;
        engine::Debug::LogError(std::string("GameService: the analytics dependency check failed: ") + error.what());
    }
}

// Gives the frame back between polls instead of blocking, and keeps the SDK's start in this
// routine, off the thread that answers the check.
engine::Routine GameService::WaitForSdk() {
    while (*sdkReady == VerifySdk::Verifying) co_await engine::NextFrame();
    if (*sdkReady == VerifySdk::Done)
        StartAnalytics();
    else
        engine::Debug::LogError("GameService: analytics dependencies are not available: analytics is off for this run");
}

void GameService::StartAnalytics() {
    try {
        // Raised before the SDK calls and lowered in the catch, so an exception leaves analytics
        // marked as off. Calls that had already succeeded are not undone.
        AnalyticsInitialized = true;
        BriskRemoteConfig::RemoteConfigInit();
        BriskRemoteConfig::FetchData();
        sdk::AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
        sdk::AnalyticsSdk::SetUserProperty("last_login", DayOfYear());
        sdk::AnalyticsSdk::SetUserProperty("app_version", std::to_string(BriskConfig::versionCode));
        sdk::AnalyticsSdk::SetSessionTimeoutDuration(kSessionTimeout);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("GameService: analytics could not start: ") + error.what());
        AnalyticsInitialized = false;
    }
}

}  // namespace game
