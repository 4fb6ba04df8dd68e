#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>

#include "content/Content.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/UiController.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/support/GameFixture.h"

namespace game::economy_test {

// The game's own master scene and gym for a player past the tutorial, with the advert stand-in
// serving videos and the device clock following the run from a fixed noon.
class RewardsTest : public gametest::GameTest {
protected:
    static constexpr double kAdvert = 3.2;  // the stand-in's video, and a little
    static constexpr engine::DeviceClock::TimePoint kNoon{std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} +
                                                          std::chrono::hours{12}};

    RewardsTest() : GameTest(3) {
        RegisterContent();
        engine::DeviceClock::FollowRuntime(kNoon);
    }
    ~RewardsTest() override {
        sdk::AdsSdk::Reset();
        engine::DeviceClock::Reset();
    }

    // Saved values set before the call are what the game starts with.
    void Boot() {
        BootIntoGym();
        StartAdverts();
    }
    static UiController& Screens() { return *GameManager::Screens(); }
    static int Gold() { return engine::PlayerPrefs::GetInt("GOLD", 0); }
    // The device's local time `seconds` from now, as the game writes it.
    static std::string TimeText(int seconds) {
        return Helper::FormatDateTime(Helper::Now() + std::chrono::seconds(seconds));
    }
};

}  // namespace game::economy_test
