#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/GymBoosts.h"
#include "gameplay/UiCooldown.h"
#include "screens/UiController.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/gameplay/GymFixture.h"

namespace game::gym_test {

// The gym of a player past the tutorial (steps 0 to 6 and 9 to 15), with the advert layer started
// as a run starts it.
class BoostTest : public GymTest {
protected:
    using Kind = GymBoosts::Kind;

    ~BoostTest() override { sdk::AdsSdk::Reset(); }

    void BootPastTutorial() {
        for (int step : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15})
            engine::PlayerPrefs::SetInt("IdTutLifting" + std::to_string(step), 1);
        Boot();
        StartAdverts();
    }

    BalloonRacingController& scene() const { return *controller(); }
    UiController& ui() const { return *GameManager::Screens(); }
    const GymBoosts& boosts() const { return player->Boosts(); }
    bool Running(Kind kind) const { return boosts().IsRunning(kind); }
    bool IconShown(int index) const { return ui().uiCooldown.at(static_cast<std::size_t>(index))->gameObject()->activeInHierarchy(); }
    // The offer panel shown, -1 for none.
    int PopupShown() const {
        for (std::size_t i = 0; i < ui().BuffClick.size(); ++i)
            if (ui().BuffClick[i]->activeInHierarchy()) return static_cast<int>(i);
        return -1;
    }
    int BoosterShown() const {
        for (std::size_t i = 0; i < ui().booster.size(); ++i)
            if (ui().booster[i]->activeInHierarchy()) return static_cast<int>(i);
        return -1;
    }
    float SpeedLifting() const { return player->GetAnimator()->GetFloat("SpeedLifting"); }
    static int Gems() { return engine::PlayerPrefs::GetInt("GEM", 0); }
    // Seconds until `done` holds, at most `limit`; the limit when it never does.
    template <class Done>
    double Until(Done done, double limit) {
        int frames = 0;
        while (!done() && frames < limit * 60) {
            Frames(1);
            ++frames;
        }
        return frames * kFrame;
    }
};

}  // namespace game::gym_test
