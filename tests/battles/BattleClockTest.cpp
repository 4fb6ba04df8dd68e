// The battle clock: its labels at their rounding boundaries, the pressure bar and warning, the
// warning sound, standing still out of game, and the countdown's end that records the sizes and
// starts the walk.
#include "framework/SoundManager.h"
#include "gameplay/SetCameraBattle.h"
#include "screens/UiMainLobby.h"
#include "tests/battles/PumpBattleFixture.h"

namespace game::battles_test {
namespace {

// Halves go to the even second: 9.5 gives 10 but 8.5 gives 8, so rounding halves up would fail
// here, and cutting off the fraction would fail at 9.6. The case just below zero must still read
// 00:00, without a minus sign.
TEST(BattleClockLabels, RoundToTheNearestSecondWithHalvesToEven) {
    const struct {
        float seconds;
        const char* time;
        const char* start;
    } cases[] = {{10.0f, "00:10", "Starting in 10"}, {9.6f, "00:10", "Starting in 10"}, {9.5f, "00:10", "Starting in 10"},
                 {9.4f, "00:09", "Starting in 9"},   {8.5f, "00:08", "Starting in 8"},   {5.0f, "00:05", "Starting in 5"},
                 {0.5f, "00:00", "Starting in 0"},   {0.2f, "00:00", "Starting in 0"},   {-0.01f, "00:00", "Starting in 0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UiBattleTime::TimeLabel(c.seconds), c.time) << c.seconds;
        EXPECT_EQ(UiBattleTime::StartLabel(c.seconds), c.start) << c.seconds;
    }
}

class BattleClockTest : public PumpBattleTest {
protected:
    static engine::AudioSource& WarningSound() { return *SoundManager::Instance()->fxSoundWarning; }
};

TEST_F(BattleClockTest, ThePressureBarGrowsToItsCapAndWarnsAboveEightyPercent) {
    StartPumping();
    PlayerPump().isPump = false;  // the bar reads what the test writes
    UiBattleTime& clock = Clock();
    // With a maximum of 100 the pressures below read as percentages.
    clock.maxSize = 100;
    const struct {
        float pressure, bar;
        bool warning;
    } cases[] = {{0, 0.3f, false}, {50, 0.44f, false}, {80, 0.524f, false}, {80.5f, 0.5254f, true}, {100, 0.58f, true}, {300, 0.58f, true}};
    // The expected bars follow 0.3 + 0.28 * pressure / maxSize: 50 gives 0.44, 80 gives 0.524 and
    // 100 gives 0.58. A pressure of 300 stays at 0.58, the cap. The warning starts strictly above
    // 80 percent, so it is off at 80 and on at 80.5, and it takes the place of the maximum-size
    // label.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressure " << c.pressure);
        clock.valueSize = c.pressure;
        Frames(1);
        EXPECT_NEAR(clock.imgPower->transform()->localScale().x, c.bar, 1e-4f);
        EXPECT_NEAR(clock.obj->transform()->localScale().x, c.bar, 1e-4f);
        EXPECT_EQ(Shown(*clock.txtWarning), c.warning);
        EXPECT_EQ(Shown(*clock.txtMaxSize), !c.warning);
        EXPECT_EQ(WarningSound().volume(), c.warning ? 1.0f : 0.0f);
    }
}

TEST_F(BattleClockTest, TheWarningLoopRunsWhileTheClockShows) {
    EnterBattle();
    Picker().OnClickNoTks();
    EXPECT_FALSE(WarningSound().mute);
    EXPECT_TRUE(WarningSound().isPlaying());
    GameManager::Screens()->UiBattleTime->SetActive(false);
    // Only the mute is checked after hiding; whether the source keeps playing silently is left
    // open.
    EXPECT_TRUE(WarningSound().mute);
}

TEST_F(BattleClockTest, TheClockStandsStillWhileThePickerIsOpenAndCountsTenSecondsAfter) {
    EnterBattle();
    Seconds(2);
    EXPECT_FALSE(Shown(Clock())) << "the picker comes first";
    Picker().OnClickNoTks();
    ASSERT_TRUE(Shown(Clock()));
    Frames(1);
    EXPECT_EQ(Clock().txtTime->text, "00:10");
    // About 9.4 seconds are then left, which is under the 9.5 boundary, so the label drops to 9.
    Seconds(0.6);
    EXPECT_EQ(Clock().txtTime->text, "00:09");
    Controller()->isInGame = false;
    const float left = Clock().timeCheck;
    Seconds(1);
    EXPECT_EQ(Clock().timeCheck, left) << "frozen out of game";
    Controller()->isInGame = true;
    // The extra 0.05 s carries the clock just past zero; the start countdown has then lost so
    // little that it still rounds to 5.
    Seconds(left + 0.05);
    EXPECT_TRUE(Clock().isStartRacing);
    EXPECT_TRUE(Shown(*Clock().txtStartRace));
    EXPECT_EQ(Clock().txtStartRace->text, "Starting in 5");
}

TEST_F(BattleClockTest, TheCountdownsEndRecordsEverySizePlayerFirstAndStartsTheWalk) {
    EnterBattle();
    // Set here so that the check below proves that the countdown's end clears it.
    GameManager::Instance->isRevive = true;
    Picker().OnClickNoTks();
    // Both phases have to pass, the ten seconds of pumping and then the start countdown; the two
    // frames after them let its end take effect.
    Seconds(10 + UiBattleTime::kStartSeconds);
    Frames(2);
    EXPECT_FALSE(Shown(Clock()));
    const std::vector<SizeBalloon>& sizes = GameManager::Instance->sizeBalloon;
    // One entry for the player and one for each bot; the next two checks pin the order, with the
    // player in front.
    ASSERT_EQ(sizes.size(), 1 + Controller()->aiPlayerBattles.size());
    EXPECT_EQ(sizes.front().nameCharacter, Data().GetDataNameYou());
    EXPECT_EQ(sizes[1].nameCharacter, Bot(0).GetName());
    // The maximum is worked out again from the recorded list, so the test does not depend on the
    // sizes the bots happen to reach.
    float largest = 0;
    for (const SizeBalloon& size : sizes) largest = std::max(largest, size.balloon);
    EXPECT_FLOAT_EQ(GameManager::Instance->maxSizeBalloon, largest);
    EXPECT_FALSE(GameManager::Instance->isRevive);
    EXPECT_FALSE(GameManager::Instance->MainLobby()->btnPush->gameObject()->activeSelf());
    EXPECT_TRUE(GameManager::Screens()->Loading->activeSelf()) << "the loading screen covers the walk's start for 1 s";
    EXPECT_TRUE(Controller()->objCam->activeSelf());
    EXPECT_FALSE(Controller()->cameraBattle->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_FALSE(GameManager::Screens()->Loading->activeSelf());
    // The walk is checked a second after the loading screen has gone, so the test does not pin the
    // exact frame on which it begins.
    Seconds(1);
    EXPECT_TRUE(Controller()->walk.isUpdate) << "the contestants walk to the start line";
    EXPECT_TRUE(Bot(0).isMoveRacing);
}

}  // namespace
}  // namespace game::battles_test
