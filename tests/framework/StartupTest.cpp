// The start scene: the consent gate, the loading bar and the fade into the master scene.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/GameManager.h"
#include "framework/LoadingStartManager.h"
#include "services/PopupGDPR.h"
#include "tests/support/GameFixture.h"

namespace game::startup_test {

using engine::PlayerPrefs;

// The game's own scenes on the manual clock, from the start scene on.
class StartupTest : public gametest::GameTest {
protected:
    // The content is registered before a test body runs, so scene 0 can be loaded by its build
    // index as soon as Boot asks for it.
    StartupTest() { RegisterContent(); }

    // Loads the start scene and runs its first frame.
    void Boot() {
        engine::SceneManager::LoadSceneAsync(0);
        Frames(1);
        splash = LoadingStartManager::Instance();
        ASSERT_NE(splash, nullptr);
        popup = splash->popupGDPR;
        bar = splash->imgLoading;
        group = splash->group;
    }

    static bool MasterLoaded() { return engine::SceneManager::GetSceneByBuildIndex(1) != nullptr; }
    // Counts exact matches of the message, each comparison adding 1 or 0, so a second
    // initialisation would show as 2 and not pass unnoticed.
    static int InitCount() {
        int count = 0;
        for (const auto& entry : engine::Debug::Entries()) count += entry.message == "Init Splash";
        return count;
    }

    LoadingStartManager* splash = nullptr;
    engine::Ref<PopupGDPR> popup;
    engine::Ref<engine::Image> bar;
    // Held as a Ref because the object dies during a test: the Ref then tests false, which is how
    // the last test sees the splash go.
    engine::Ref<engine::CanvasGroup> group;
};

TEST_F(StartupTest, FirstRunShowsTheConsentPopupAndLoadsNothingUntilItCloses) {
    Boot();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(PlayerPrefs::GetInt("showGDPR", 0), 0) << "a game closed now asks again at its next start";
    Seconds(1);
    EXPECT_FALSE(MasterLoaded());
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_EQ(InitCount(), 0);

    popup->OnClickAgree();
    EXPECT_EQ(PlayerPrefs::GetInt("agreeGDPR", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("showGDPR", 0), 1);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(InitCount(), 1);
    // The click itself closes the popup, stores both answers and initialises, all without a frame.
    // The master scene needs one more frame to appear.
    Frames(1);
    EXPECT_TRUE(MasterLoaded());
}

TEST_F(StartupTest, RefusingIsRecordedAndAlsoContinues) {
    Boot();
    popup->OnClikNoAgree();
    EXPECT_EQ(PlayerPrefs::GetInt("agreeGDPR", 0), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("showGDPR", 0), 1);
    EXPECT_EQ(InitCount(), 1);
}

TEST_F(StartupTest, LaterRunsSkipThePopupWhateverWasAnswered) {
    // Stored before Boot, because the start scene's first frame already decides whether to show
    // the popup.
    PlayerPrefs::SetInt("showGDPR", 1);
    Boot();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(InitCount(), 1) << "initialised on the first frame";
    // Still the default 0: skipping the popup records no answer for the player.
    EXPECT_EQ(PlayerPrefs::GetInt("agreeGDPR", 0), 0);
}

TEST_F(StartupTest, FastMasterSceneWaitsForTheBarThenFillAndFadeEndTogether) {
    PlayerPrefs::SetInt("showGDPR", 1);
    Boot();
    Frames(1);
    ASSERT_TRUE(MasterLoaded());
    ASSERT_NE(GameManager::Instance, nullptr);
    // Paused by hand, so that finding the flag cleared later shows that the start of the fade
    // ended the pause.
    GameManager::Instance->isPauseGame = true;
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the master scene replaced the start scene";

    Seconds(4.8);
    EXPECT_EQ(group->alpha, 1.0f) << "no fade before the bar reaches 0.9";
    EXPECT_TRUE(GameManager::Instance->isPauseGame);

    // 4.8 + 0.25 s puts the clock just past 5 s, when the fade has begun but not finished.
    Seconds(0.25);  // the bar reaches 0.9 at 5 s: the load is long done, so the fade starts at once
    EXPECT_FALSE(GameManager::Instance->isPauseGame);
    ASSERT_TRUE(group);
    EXPECT_GT(bar->fillAmount(), 0.9f);
    EXPECT_LT(group->alpha, 1.0f);

    Seconds(0.1);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    // By now 0.5 s have passed since the 4.8 s check, enough for the fade to end and the group to
    // be destroyed.
    Seconds(0.15);
    EXPECT_FALSE(group) << "the splash is destroyed after its fade";
    EXPECT_NE(LoadingStartManager::Instance(), nullptr) << "the manager's own object stays";
}

}  // namespace game::startup_test
