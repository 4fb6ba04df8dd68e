// The settings panel on the game's own scenes: the switches' texts, icons, stored values and
// their effect at once, the pause while open, each map's buttons, resume's and home's events, and
// the store page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "framework/Vibra.h"
#include "gameplay/RotationJoystick.h"
#include "screens/UiMainLobby.h"
#include "screens/UiTop.h"
#include "sdk/ads/AdsSdk.h"
#include "services/Analytics.h"
#include "tests/screens/SettingsFixture.h"

namespace game::screens_test {
namespace {

using engine::PlayerPrefs;

// Drives the panel through the same buttons a player would press and reads the effects from the
// sound, vibration and analytics services.
class UISettingTest : public SettingsTest {
protected:
    void Open() { Click(Screens().UiTop->btnSetting); }
    static SoundManager& Sound() { return *SoundManager::Instance(); }
    // Gives an empty string when nothing has been recorded yet, so a comparison fails normally
    // instead of reading from an empty list.
    static std::string LastEvent() {
        const auto& events = Analytics::RecordedEvents();
        return events.empty() ? "" : events.back().name;
    }
    // Whether a pulse asked for now is felt.
    static bool Felt() {
        // Compares the pulse total before and after a real request, so it covers the whole path
        // down to the platform's vibrator and not just the stored switch. Each call may itself add
        // a pulse.
        const std::size_t before = engine::AndroidVibrator::Pulses().total();
        Vibra::Vibrate(30);
        return engine::AndroidVibrator::Pulses().total() > before;
    }
};

// ---- Switches ----

struct SwitchCase {
    const char* name;
    // Pointers to members let a single loop run the same checks on three sets of panel fields.
    // They are applied to the live panel as panel.*c.text.
    engine::Ref<engine::Button> UISetting::*button;
    engine::Ref<engine::Text> UISetting::*text;
    engine::Ref<engine::Image> UISetting::*icon;
    // Index 0 is the icon for on and index 1 the icon for off.
    std::array<engine::Sprite, 2> UISetting::*icons;
    const char* key;
    // Needed per switch because the stored meaning differs: music and sound store 1 for on, while
    // vibration stores 0 for on and 1 for off.
    int onValue, offValue;
    std::string onText, offText;
    std::function<bool()> applied;  // heard or felt
};

TEST_F(UISettingTest, AFreshStoreShowsEverySwitchOnAndEachToggleIsShownStoredAndAppliedAtOnce) {
    Boot();
    Open();
    const std::vector<SwitchCase> cases = {
        {"music", &UISetting::btnMusic, &UISetting::txtMusic, &UISetting::iconMusic, &UISetting::iconBgMusic,
         "MusicSetting", 1, 0, "MUSIC ON", "MUSIC OFF",
         [] { return !Sound().bgMusic->mute && Sound().bgVol == 1; }},
        {"sound", &UISetting::btnSound, &UISetting::txtSFX, &UISetting::iconSFX, &UISetting::iconBgSound,
         "SoundSetting", 1, 0, "SFX ON", "SFX OFF",
         [] { return !Sound().fxSound->mute && Sound().fxSound->volume() == 1; }},
        {"vibration", &UISetting::btnVibration, &UISetting::txtVibra, &UISetting::iconVibra, &UISetting::iconBgVibra,
         "Vibration", 0, 1, "VIBRA ON", "VIBRA OFF", [] { return Felt() && GameManager::Instance->isVibration; }},
    };
    UISetting& panel = Panel();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks one switch's text, icon, icon size and real effect together, so a panel that
        // shows one state while the game applies the other is caught.
        auto expectState = [&](bool isOn) {
            EXPECT_EQ((panel.*c.text)->text, isOn ? c.onText : c.offText);
            EXPECT_EQ((panel.*c.icon)->sprite, (panel.*c.icons)[isOn ? 0 : 1]);
            EXPECT_EQ((panel.*c.icon)->rectTransform()->sizeDelta(), (panel.*c.icons)[isOn ? 0 : 1].size);
            EXPECT_EQ(c.applied(), isOn);
        };
        expectState(true);
        // The on state of a fresh store comes from the defaults: opening the panel must not write
        // the key.
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key));
        Click(panel.*c.button);
        expectState(false);
        // The default of -1 is neither of the stored values, so a key that was never written
        // cannot pass for a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.offValue);
        Click(panel.*c.button);
        expectState(true);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.onValue);
    }
}

TEST_F(UISettingTest, StoredSwitchesShowOffAndAStrayVibrationValueReadsOffAndTurnsOn) {
    PlayerPrefs::SetInt("MusicSetting", 0);
    PlayerPrefs::SetInt("SoundSetting", 0);
    // Neither of the two values the switch itself writes. Anything but 0 has to read as off here.
    PlayerPrefs::SetInt("Vibration", 7);
    Boot();
    Open();
    EXPECT_EQ(Panel().txtMusic->text, "MUSIC OFF");
    EXPECT_EQ(Panel().txtSFX->text, "SFX OFF");
    EXPECT_EQ(Panel().txtVibra->text, "VIBRA OFF");
    EXPECT_TRUE(Sound().bgMusic->mute);
    EXPECT_FALSE(Felt());

    Click(Panel().btnVibration);
    EXPECT_EQ(Panel().txtVibra->text, "VIBRA ON");
    // The toggle writes the value of the new state instead of computing it from the old one: 7
    // becomes 0 in a single click.
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration", -1), 0) << "on, as the switch shows";
    EXPECT_TRUE(Felt());
}

// ---- Pause ----

TEST_F(UISettingTest, OpeningPausesTheGameAndLocksTheCameraPadAndClosingUndoesBoth) {
    Boot();
    Open();
    ASSERT_TRUE(Panel().IsShow());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(GameManager::Instance->isPauseGame);
    EXPECT_TRUE(RotationJoystick::isLockRotate);
    // Compared for exact equality below, which works because a time scale of 0 adds nothing to the
    // clock.
    const float time = engine::Time::time();
    Seconds(1);
    EXPECT_EQ(engine::Time::time(), time) << "game time stands still";

    Click(Panel().btnClose);
    EXPECT_FALSE(Panel().IsShow());
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(GameManager::Instance->isPauseGame);
    EXPECT_FALSE(RotationJoystick::isLockRotate);
    EXPECT_TRUE(Shown(Screens().UiTop->btnSetting));
    // The clock has to move again, which shows that the restored time scale really takes effect.
    Seconds(1);
    EXPECT_GT(engine::Time::time(), time);
}

// ---- Per-map buttons ----

TEST_F(UISettingTest, EachMapShowsItsButtonsAndOnlyTheMatchingAndBattleMapsReportAResume) {
    Boot();
    struct Expected {
        TypeMap map;
        bool inGym;
        bool reportsResume;
    };
    for (const Expected& expected : {Expected{TypeMap::Lifting, true, false}, Expected{TypeMap::Matching, false, true},
                                     Expected{TypeMap::BalloonRacing, false, true}, Expected{TypeMap::MapAll, false, false}}) {
        SCOPED_TRACE(TypeMapName(expected.map));
        // Skips the switch when the wanted map is already the current one. The maps run one after
        // another in a single boot, so each round must leave the game unpaused with the panel
        // closed.
        if (Map() != expected.map) SwitchTo(expected.map);
        // Taken before opening, because maps differ in whether the joystick is on. The panel may
        // hide it only on the matching map, and closing must bring back exactly this state.
        const bool joystickBefore = Screens().joystickControl->activeSelf();
        Open();
        UISetting& panel = Panel();
        EXPECT_EQ(Shown(panel.btnClose), expected.inGym);
        EXPECT_EQ(Shown(panel.btnRateUs), expected.inGym);
        EXPECT_EQ(Shown(panel.btnHome), !expected.inGym);
        EXPECT_EQ(Shown(panel.btnResume), !expected.inGym);
        EXPECT_EQ(Screens().joystickControl->activeSelf(), joystickBefore && expected.map != TypeMap::Matching);

        // Puts a known event last. If closing the panel reports nothing, "marker" is still the
        // last event; otherwise "inter_Resume" has replaced it.
        Analytics::LogEventByName("marker");
        Click(expected.inGym ? panel.btnClose : panel.btnResume);
        EXPECT_EQ(LastEvent(), expected.reportsResume ? "inter_Resume" : "marker");
        EXPECT_EQ(Screens().joystickControl->activeSelf(), joystickBefore);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(GameManager::Instance->isPauseGame);
        EXPECT_FALSE(panel.IsShow());
    }
}

TEST_F(UISettingTest, HomeLeavesTheMapForTheGymWithoutAnAdvert) {
    Boot();
    struct Expected {
        TypeMap map;
        bool scaleMin;
    };
    for (const Expected& expected : {Expected{TypeMap::BalloonRacing, true}, Expected{TypeMap::MapAll, false}}) {
        SCOPED_TRACE(TypeMapName(expected.map));
        SwitchTo(expected.map);
        Open();
        GameManager& manager = *GameManager::Instance;
        // The flags are set to the opposite of what leaving must produce for them, so a value left
        // untouched cannot pass. For the map that expects false, isScaleMin simply has to stay
        // false.
        manager.isScaleMin = false;
        manager.isRevive = manager.isReviveRacing = true;
        // The battle HUDs the master scene has so far.
        std::vector<engine::GameObject*> huds = {Screens().UiMainLobby->btnPush->gameObject()};
        // These two HUDs may not exist yet, so the empty ones are left out. Those that exist are
        // switched on, which gives Home something to hide.
        for (const auto& hud : {Screens().UiRacing, Screens().UiBattleTime})
            if (hud) huds.push_back(hud.get());
        for (engine::GameObject* hud : huds) hud->SetActive(true);
        // The running total is compared after the gym has loaded, so an advert shown at any point
        // of the trip would be noticed.
        const std::size_t shows = sdk::AdsSdk::Shows().total();

        Panel().OnClickHome();
        EXPECT_EQ(manager.isScaleMin, expected.scaleMin);
        EXPECT_TRUE(manager.isChangeToMapLifting);
        EXPECT_FALSE(manager.isRevive);
        EXPECT_FALSE(manager.isReviveRacing);
        EXPECT_FALSE(manager.isPauseGame);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(Panel().IsShow());
        EXPECT_EQ(LastEvent(), "inter_Home");
        for (const engine::GameObject* hud : huds) EXPECT_FALSE(hud->activeSelf()) << hud->name;
        EXPECT_FALSE(Screens().fakeMatching->activeSelf());
        // Home only starts the change of map. The load is still running here, and UntilMap waits
        // for it to end before the next round begins.
        EXPECT_TRUE(manager.IsLevelLoading());
        ASSERT_TRUE(UntilMap(TypeMap::Lifting));
        EXPECT_EQ(sdk::AdsSdk::Shows().total(), shows) << "no advert";
    }
}

// ---- Store page ----

TEST_F(UISettingTest, RateOpensTheGamesOwnStorePage) {
    Boot();
    Open();
    Click(Panel().btnRateUs);
    ASSERT_FALSE(UISetting::BuildPackageId().empty());
    // Compares the whole list, so a second opened page would fail the test too.
    EXPECT_EQ(engine::Application::OpenedUrls(),
              std::vector<std::string>{"market://details?id=" + UISetting::BuildPackageId()});
    EXPECT_TRUE(Panel().IsShow()) << "rating leaves the panel open";
}

}  // namespace
}  // namespace game::screens_test
