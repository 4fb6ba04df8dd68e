// The sound service on its real template: what each value plays and stops, the fades, the
// player's switches; and the vibration pulses.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/templates/SoundManagerTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/LevelResult.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Vibra.h"
#include "services/Analytics.h"
#include "tests/support/GameFixture.h"

namespace game::sound_test {

using engine::AudioSource;
using engine::PlayerPrefs;
using GameSound = SoundManager::GameSound;

constexpr double kFrame = 1.0 / 60.0;

// A source without a clip gives a readable name, so a failed comparison prints "(none)" instead of
// reading through a null pointer.
std::string ClipOf(const engine::AudioClipPtr& clip) { return clip ? clip->name : "(none)"; }

// Counts over everything recorded so far, so callers take the count before their action and
// compare the difference. The event name must match the reported one letter for letter, including
// its spelling.
int JoystickEvents() {
    int count = 0;
    for (const AnalyticsEvent& event : Analytics::RecordedEvents()) count += event.name == "first_use_joystik";
    return count;
}

class SoundManagerTest : public gametest::GameTest {
protected:
    // This registers the template but does not ask for the manager yet. A test can therefore still
    // change the stored settings or preferences before Manager() runs the first frame.
    SoundManagerTest() : GameTest(7) {
        RegisterSoundManagerTemplate();
        AddPlayerData();
        StartAnalytics();
    }

    // The manager from its template, after its first frame.
    SoundManager& Manager() {
        SoundManager* manager = SoundManager::Instance();
        // A missing instance ends the test with an exception here, instead of a null reference
        // being handed to the test.
        if (!manager) throw std::logic_error("no SoundManager");
        Frames(1);
        return *manager;
    }
};

// ---------------------------------------------------------------- dispatch table

// What a value plays: a one-shot clip on fxSound, a music array on bgMusic, the footstep loop,
// or nothing (out of range).
struct PlayCase {
    // The defaults stand for silence, so a row names just what it expects. A row with an empty
    // clip and nothing else, such as Warning, means that playing the value is rejected.
    GameSound value;
    std::string oneShot = "";              // expected clip of the one-shot, or ""
    std::set<std::string> musicTracks = {};  // tracks of the array started, or empty
    bool footstep = false;
};

TEST_F(SoundManagerTest, EachGameSoundPlaysItsEntry) {
    const std::set<std::string> bgs = {"music/bg_1", "music/bg_2"};
    const std::set<std::string> lobby = {"music/lobby_1", "music/lobby_2", "music/lobby_3"};
    const std::set<std::string> play = {"music/play_1", "music/play_2"};
    // Music rows list every track of their array, because the track that gets picked is not fixed.
    // The last row casts a bare number, to cover a value outside the named ones.
    const std::vector<PlayCase> cases = {
        {GameSound::BGM, "", bgs},
        {GameSound::Footstep, "", {}, true},
        {GameSound::Spin, "sfx/spin_wheel"},
        {GameSound::Lobby, "", lobby},
        {GameSound::ClockTick, "sfx/clock_tick"},
        {GameSound::RewardClick, "sfx/reward_click"},
        {GameSound::PhaoHoa, "sfx/fireworks"},
        {GameSound::Lifting, "sfx/lifting"},
        {GameSound::Sell, "sfx/sell"},
        {GameSound::PickBuff, "sfx/pick_buff"},
        {GameSound::Play, "", play},
        {GameSound::Balloon_Fly, ""},
        {GameSound::Balloon_Pop, "sfx/balloon_pop"},
        {GameSound::Balloon_Pump, "sfx/pump"},
        {GameSound::PopUp, "sfx/popup"},
        {GameSound::Boost_Speed, "sfx/boost_speed"},
        {GameSound::Boost_Lighning, "sfx/boost_lightning"},
        {GameSound::Boost_Eplosion, ""},
        {GameSound::Boost_Slow, "sfx/boost_slow"},
        {GameSound::Boost_ThienThach, "sfx/boost_meteorite"},
        {GameSound::Boost_Ice, "sfx/boost_ice"},
        {GameSound::PkFail, "sfx/pk_fail"},
        {GameSound::PkSend, "sfx/pk_send"},
        {GameSound::Star, "sfx/star"},
        {GameSound::Gacha_Spin, "sfx/gacha_spin"},
        {GameSound::Fx_Bubble, "sfx/bubble"},
        {GameSound::Warning, ""},
        {static_cast<GameSound>(27), ""},
    };
    SoundManager& sound = Manager();
    for (const PlayCase& c : cases) {
        // The number is added to the name so that a failure in the row with the cast value can be
        // told apart too.
        SCOPED_TRACE(std::string(SoundManager::GameSoundName(c.value)) + " " + std::to_string(static_cast<int>(c.value)));
        sound.fxSound->Stop();
        sound.bgMusic->Stop();
        // The footsteps are stopped through the manager and not at the source, because the manager
        // also keeps its isPlayFootStep flag, which has to be cleared along with the loop. Without
        // these three stops, sounds from the previous row would be taken for this row's.
        sound.StopSound(GameSound::Footstep);
        const bool silent = c.oneShot.empty() && c.musicTracks.empty() && !c.footstep;
        if (silent) {
            // A rejected value must throw and also start nothing, so the sources that were just
            // stopped are checked for silence after the throw.
            EXPECT_THROW(sound.PlayFxSound(c.value), std::out_of_range);
            EXPECT_TRUE(sound.fxSound->PlayingOneShots().empty());
            EXPECT_FALSE(sound.bgMusic->isPlaying());
            continue;
        }
        sound.PlayFxSound(c.value);
        auto shots = sound.fxSound->PlayingOneShots();
        if (!c.oneShot.empty()) {
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_EQ(shots[0]->name, c.oneShot);
        } else {
            EXPECT_TRUE(shots.empty());
        }
        EXPECT_EQ(sound.bgMusic->isPlaying(), !c.musicTracks.empty());
        if (!c.musicTracks.empty()) {
            // The clip has to be one of the tracks in the row's own set, which also catches a
            // value wired to another music array.
            EXPECT_TRUE(c.musicTracks.contains(ClipOf(sound.bgMusic->clip)));
        }
        EXPECT_EQ(sound.fxSoundFootStep->isPlaying(), c.footstep);
    }
}

enum class StopEffect { Effects, MusicFadeOut, Footstep, Rejected };

TEST_F(SoundManagerTest, EachGameSoundStopsItsEntry) {
    SoundManager& sound = Manager();
    // The loop includes the count itself, so the value just past the last valid one is tested as
    // well and must be rejected.
    for (int v = 0; v <= SoundManager::kGameSoundCount; ++v) {
        auto value = static_cast<GameSound>(v);
        // Rejection is the default, and the lines below pick out the few values that can be
        // stopped. Being playable is not enough: GameSound::Play starts music, yet StopSound
        // throws for it.
        StopEffect expected = StopEffect::Rejected;
        if (value == GameSound::BGM || value == GameSound::Lobby) expected = StopEffect::MusicFadeOut;
        if (value == GameSound::Footstep) expected = StopEffect::Footstep;
        if (value == GameSound::Spin || value == GameSound::ClockTick || value == GameSound::RewardClick)
            expected = StopEffect::Effects;
        SCOPED_TRACE(v);

        // Each round has music, footsteps and an effect running at once, so the checks show both
        // what a stop ends and what it leaves alone. The effect starts last, after the wait, so
        // that it has not run out before it is checked.
        sound.PlayFxSound(GameSound::Lobby);
        sound.PlayFxSound(GameSound::Footstep);
        Seconds(1.1);  // the music fade-in is over
        sound.PlayFxSound(GameSound::Sell);
        if (expected == StopEffect::Rejected) {
            EXPECT_THROW(sound.StopSound(value), std::out_of_range);
        } else {
            sound.StopSound(value);
        }
        // Effects and footsteps stop within the call and are checked at once. Music fades first,
        // so its check has to wait for the 1.1 s below. For a rejected value all three must still
        // be playing.
        EXPECT_EQ(sound.fxSound->PlayingOneShots().empty(), expected == StopEffect::Effects);
        EXPECT_EQ(sound.fxSoundFootStep->isPlaying(), expected != StopEffect::Footstep);
        EXPECT_EQ(sound.isPlayFootStep, expected != StopEffect::Footstep);
        Seconds(1.1);
        EXPECT_EQ(sound.bgMusic->isPlaying(), expected != StopEffect::MusicFadeOut);
    }
}

TEST_F(SoundManagerTest, JinglesAndCollectsPlayOnceAndStopTheEffects) {
    SoundManager& sound = Manager();
    sound.PlayFxSound(LevelResult::Win);
    EXPECT_EQ(ClipOf(sound.fxSound->lastOneShot()), "jingle/win");
    sound.PlayFxSound(LevelResult::Lose);
    EXPECT_EQ(ClipOf(sound.fxSound->lastOneShot()), "jingle/lose");
    EXPECT_THROW(sound.PlayFxSound(LevelResult::NotDecided), std::out_of_range);
    // Playing NotDecided throws, but stopping with it does not: this overload stops the effects
    // even for a value that has no jingle. The collect sounds below behave the same way with NONE.
    sound.StopSound(LevelResult::NotDecided);
    EXPECT_TRUE(sound.fxSound->PlayingOneShots().empty());

    sound.PlayFxSound(TypeSoundIngame::PICK_COIN);
    EXPECT_EQ(ClipOf(sound.fxSound->lastOneShot()), "sfx/pick_coin");
    sound.PlayFxSound(TypeSoundIngame::COLLECT_SPEED);
    EXPECT_EQ(ClipOf(sound.fxSound->lastOneShot()), "sfx/collect_speed");
    EXPECT_THROW(sound.PlayFxSound(TypeSoundIngame::NONE), std::out_of_range);
    EXPECT_THROW(sound.PlayFxSound(static_cast<TypeSoundIngame>(3)), std::out_of_range);
    sound.StopSound(TypeSoundIngame::NONE);
    EXPECT_TRUE(sound.fxSound->PlayingOneShots().empty());

    sound.PlaySoundReward();
    EXPECT_EQ(ClipOf(sound.fxSound->lastOneShot()), "sfx/reward");
    sound.PlaySoundSpin();
    EXPECT_EQ(ClipOf(sound.fxSound->lastOneShot()), "sfx/spin_wheel");
    // The button click has its own source, coffinSource, apart from fxSound. That is why it can
    // still be heard when the effects are switched off.
    sound.PlaySoundButton();
    EXPECT_EQ(ClipOf(sound.coffinSource->lastOneShot()), "sfx/click");
}

TEST_F(SoundManagerTest, MissingClipTableIsANullReference) {
    SoundManager& sound = Manager();
    // Destroying the table leaves the manager's reference empty, and the next play must then
    // report it as an exception.
    engine::Object::DestroyImmediate(sound.soundData.get());
    EXPECT_THROW(sound.PlayFxSound(GameSound::Sell), engine::NullReferenceException);
}

// ---------------------------------------------------------------- music and fades

TEST_F(SoundManagerTest, MusicStartLoopsFromSilenceUpToTheMusicVolume) {
    SoundManager& sound = Manager();
    sound.PlayFxSound(GameSound::Lobby);
    AudioSource& music = *sound.bgMusic;
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.volume(), 0.0f);
    Seconds(0.5);
    // Halfway through the fade the volume is checked just to lie between the ends, so the test
    // does not depend on the shape of the fade curve.
    EXPECT_GT(music.volume(), 0.0f);
    EXPECT_LT(music.volume(), 1.0f);
    // Together with the half second before, this makes 1.1 s, a little more than the one-second
    // fade, so the last step has surely been applied.
    Seconds(0.6);
    EXPECT_EQ(music.volume(), 1.0f);
    Seconds(120);  // longer than any track: it loops
    EXPECT_TRUE(music.isPlaying());

    sound.PlayFxSound(GameSound::Play);  // replaces the lobby track, from silence again
    EXPECT_TRUE(ClipOf(music.clip).starts_with("music/play_"));
    EXPECT_EQ(music.volume(), 0.0f);
}

TEST_F(SoundManagerTest, MusicStartedDuringAFadeOutKeepsPlaying) {
    SoundManager& sound = Manager();
    sound.PlayFxSound(GameSound::Lobby);
    Seconds(1.1);
    sound.StopSound(GameSound::Lobby);
    Seconds(0.5);
    EXPECT_LT(sound.bgMusic->volume(), 1.0f);
    EXPECT_TRUE(sound.bgMusic->isPlaying());

    sound.PlayFxSound(GameSound::BGM);  // kills the fade-out: its stop never comes
    // Two seconds are enough for the rest of the old fade-out and for the whole new fade-in. If
    // the old fade were still alive, its stop would have silenced the new track by now.
    Seconds(2);
    EXPECT_TRUE(sound.bgMusic->isPlaying());
    EXPECT_EQ(sound.bgMusic->volume(), 1.0f);
    EXPECT_TRUE(ClipOf(sound.bgMusic->clip).starts_with("music/bg_"));
}

TEST_F(SoundManagerTest, BalloonFlightFadesInAndOut) {
    SoundManager& sound = Manager();
    AudioSource& fly = *sound.bgFly;
    sound.PlayBalloonFly();
    EXPECT_TRUE(fly.loop);
    EXPECT_EQ(ClipOf(fly.clip), "loop/balloon_fly");
    EXPECT_TRUE(fly.isPlaying());
    // No frame has run since the start, so the flight loop is at full volume at once, unlike
    // music, which begins at zero.
    EXPECT_EQ(fly.volume(), 1.0f);

    sound.StopBalloonFly();
    Seconds(0.5);
    EXPECT_TRUE(fly.isPlaying());
    sound.PlayBalloonFly();  // kills the fade-out: its stop never comes
    // The restart came in the middle of a fade-out, so the volume has to climb back to 1. The wait
    // also passes the moment at which the old fade would have stopped the source.
    Seconds(2);
    EXPECT_TRUE(fly.isPlaying());
    EXPECT_EQ(fly.volume(), 1.0f);

    sound.StopBalloonFly();
    Seconds(1.1);
    EXPECT_FALSE(fly.isPlaying());
    // After an undisturbed fade-out the source is stopped and its volume stays at zero, so the
    // next start has to raise it again.
    EXPECT_EQ(fly.volume(), 0.0f);
}

// ---------------------------------------------------------------- switches

TEST_F(SoundManagerTest, FirstFrameAppliesTheStoredSwitches) {
    // The settings are stored before Manager() creates and starts the service. No switch is called
    // on the manager itself, so the muting below can come just from what its first frame reads.
    PlayerDataManager::Instance->SetSoundSetting(false);
    PlayerDataManager::Instance->SetMusicSetting(false);
    SoundManager& sound = Manager();
    for (AudioSource* source : {sound.fxSound.get(), sound.fxSoundFootStep.get(), sound.bgFly.get(), sound.bgMusic.get()}) {
        SCOPED_TRACE(source->name());
        EXPECT_TRUE(source->mute);
        EXPECT_EQ(source->volume(), 0.0f);
    }
    // The target volumes are zero as well as the sources. A fade-in started while the switch is
    // off therefore ends at zero rather than at full volume.
    EXPECT_EQ(sound.bgVol, 0.0f);
    EXPECT_EQ(sound.bgVolFly, 0.0f);
    // The click and warning sources stay unmuted, since the stored effects and music settings do
    // not cover them.
    EXPECT_FALSE(sound.coffinSource->mute);
    EXPECT_FALSE(sound.fxSoundWarning->mute);
}

TEST_F(SoundManagerTest, EffectsOffSilencesEffectsButNotTheClick) {
    SoundManager& sound = Manager();
    sound.SettingFxSound(false);
    sound.PlayFxSound(GameSound::Sell);
    EXPECT_FALSE(sound.fxSound->isAudible());
    sound.PlaySoundButton();
    EXPECT_TRUE(sound.coffinSource->isAudible());

    sound.SettingFxSound(true);
    // Switching the effects on again restores the volume as well as the mute flag on the three
    // sources that the effects switch controls. The balloon loop counts as an effect here, not as
    // music.
    for (AudioSource* source : {sound.fxSound.get(), sound.fxSoundFootStep.get(), sound.bgFly.get()}) {
        EXPECT_FALSE(source->mute);
        EXPECT_EQ(source->volume(), 1.0f);
    }
    EXPECT_TRUE(sound.fxSound->isAudible());
}

TEST_F(SoundManagerTest, MusicOffStillSwitchesTracksSilentlyAndOnRestoresAtOnce) {
    SoundManager& sound = Manager();
    sound.SettingMusic(false);
    sound.PlayFxSound(GameSound::Lobby);
    // The fade-in runs to its end even with music off, but its target is zero. The track plays on
    // unheard, so the right one is in place when the music returns.
    Seconds(1.1);
    EXPECT_TRUE(sound.bgMusic->isPlaying());
    EXPECT_TRUE(sound.bgMusic->mute);
    EXPECT_EQ(sound.bgMusic->volume(), 0.0f);

    sound.SettingMusic(true);
    EXPECT_FALSE(sound.bgMusic->mute);
    // No frame has run since the switch, so the volume jumps to 1 directly and is not faded in.
    EXPECT_EQ(sound.bgMusic->volume(), 1.0f);
    EXPECT_TRUE(sound.bgMusic->isAudible());
}

TEST_F(SoundManagerTest, WarningRestartsMutedOrNotAtTheClockVolume) {
    SoundManager& sound = Manager();
    AudioSource& warning = *sound.fxSoundWarning;
    sound.SettingWarning(true);
    sound.SetVolumeWarning(0.4f);
    EXPECT_TRUE(warning.isAudible());
    EXPECT_FLOAT_EQ(warning.volume(), 0.4f);
    sound.SettingWarning(false);
    // Turning the warning off mutes it but leaves it playing, so isPlaying alone does not tell
    // whether it can be heard.
    EXPECT_TRUE(warning.isPlaying());
    EXPECT_TRUE(warning.mute);
}

// ---------------------------------------------------------------- footsteps

TEST_F(SoundManagerTest, FootstepLoopStartsOnceAndReportsTheFirstJoystickUseOnce) {
    SoundManager& sound = Manager();
    int before = JoystickEvents();
    sound.PlayFxSound(GameSound::Footstep);
    // The second call comes while the loop is already running. It must neither stop the loop nor
    // report the event again.
    sound.PlayFxSound(GameSound::Footstep);
    EXPECT_TRUE(sound.fxSoundFootStep->isPlaying());
    EXPECT_EQ(JoystickEvents(), before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("first_use_joystik", 0), 1);

    // After a stop the loop can start again, but the event count stays the same: the report
    // depends on the stored preference and not on whether the loop is running.
    sound.StopSound(GameSound::Footstep);
    EXPECT_FALSE(sound.fxSoundFootStep->isPlaying());
    sound.PlayFxSound(GameSound::Footstep);
    EXPECT_TRUE(sound.fxSoundFootStep->isPlaying());
    EXPECT_EQ(JoystickEvents(), before + 1);
}

TEST_F(SoundManagerTest, FirstJoystickUseIsOncePerInstallation) {
    // The preference is set before the manager exists, so the test holds whether the value is read
    // at startup or at the first footstep.
    PlayerPrefs::SetInt("first_use_joystik", 1);  // reported in an earlier run
    SoundManager& sound = Manager();
    int before = JoystickEvents();
    sound.PlayFxSound(GameSound::Footstep);
    EXPECT_EQ(JoystickEvents(), before);
}

// ---------------------------------------------------------------- vibration

class VibraTest : public gametest::GameTest {
protected:
    VibraTest() {
        AddPlayerData();
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);  // no start: no scene switch
    }
    // The recorded pulses belong to the vibrator class and not to this fixture, so they would
    // carry over into the next test without this reset.
    ~VibraTest() override { engine::AndroidVibrator::Reset(); }

    GameManager* manager = nullptr;
};

// The settings toggle writes only the game manager's flag: each pulse reads it.
TEST_F(VibraTest, PulsesFollowTheGameManagersSettingAtEachPulse) {
    manager->isVibration = false;
    Vibra::Vibrate(40);
    EXPECT_TRUE(engine::AndroidVibrator::Pulses().empty());

    manager->isVibration = true;
    Vibra::Vibrate(30);
    Vibra::Vibrate(60);
    manager->isVibration = false;
    Vibra::Vibrate(40);
    // The two 40 ms pulses asked for with the flag off must leave no entry, not even one held back
    // until the flag is on again. Exact sizes and lengths show that just the 30 and 60 got
    // through, in order.
    const auto& pulses = engine::AndroidVibrator::Pulses();
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[0].milliseconds, 30);
    EXPECT_EQ(pulses[1].milliseconds, 60);

    // This also ends the life of the object behind manager, so the pointer must not be used from
    // here on. The pulse count is read afresh and must still be 2.
    engine::Object::DestroyImmediate(manager->gameObject());
    Vibra::Vibrate(40);
    EXPECT_EQ(engine::AndroidVibrator::Pulses().size(), 2u) << "no game manager, no pulse";
}

}  // namespace game::sound_test
