// Audio sources (state only) with their fades, and the vibrator stand-in.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/tween/Tween.h"

namespace engine::audio_test {

using enginetest::EngineTest;

// The members below are initialised after the EngineTest base, so its runtime already exists when
// the speaker object is created. At kFrame the song lasts 60 frames and the blip 30, and the frame
// counts in the tests follow from that.
class AudioTest : public EngineTest {
protected:
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    AudioClipPtr song = AudioClip::Create("music/song", 1.0f);
    AudioClipPtr blip = AudioClip::Create("sfx/blip", 0.5f);
};

// 30 frames are half the song; 31 more make 61, one past its end, so rounding in the summed frame
// times cannot leave it just short. With loop set, 200 frames run through the song more than three
// times, and it takes Stop to end it.
TEST_F(AudioTest, ClipPlaysForItsLengthUnlessLooping) {
    source->clip = song;
    source->Play();
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    Frames(31);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    Frames(200);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayWithoutClipPlaysNothing) {
    source->loop = true;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isAudible());
}

// The blips start at frames 0 and 15 and last 30 frames each. At frame 35 the first is over and
// the second has had 20, so one is left for Stop to cut off together with the looping clip.
TEST_F(AudioTest, OneShotsSoundOverTheClipUntilTheirLengthOrAStop) {
    source->clip = song;
    source->loop = true;
    source->Play();
    source->PlayOneShot(blip);
    Frames(15);
    source->PlayOneShot(blip);
    ASSERT_EQ(source->PlayingOneShots().size(), 2u);
    EXPECT_EQ(source->clip, song);  // a one-shot leaves the clip alone

    Frames(20);  // the first has run its 0.5 s
    EXPECT_EQ(source->PlayingOneShots().size(), 1u);
    source->Stop();
    EXPECT_TRUE(source->PlayingOneShots().empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->lastOneShot(), blip);  // still tells what was asked for last
}

// With scaled time standing still, 31 frames still add about 0.517 s of unscaled time, just enough
// to outlast the 0.5 s blip.
TEST_F(AudioTest, PlaybackRunsOnUnscaledTime) {
    Time::SetTimeScale(0);
    source->PlayOneShot(blip);
    Frames(31);
    EXPECT_TRUE(source->PlayingOneShots().empty());
}

// No frame runs here, so the blip cannot end by itself and the answer changes through mute or
// volume alone.
TEST_F(AudioTest, AudibleNeedsSoundUnmutedAboveZeroVolume) {
    source->PlayOneShot(blip);
    EXPECT_TRUE(source->isAudible());
    source->mute = true;
    EXPECT_FALSE(source->isAudible());
    source->mute = false;
    source->SetVolume(0);
    EXPECT_FALSE(source->isAudible());
}

TEST_F(AudioTest, VolumeIsClamped) {
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-0.5f);
    EXPECT_EQ(source->volume(), 0.0f);
}

// The song loops and no frame is run, so neither sound could have ended by itself: both must stop
// within SetActive.
TEST_F(AudioTest, InactiveSourceRefusesToPlayAndDeactivationStopsIt) {
    source->clip = song;
    source->loop = true;
    source->Play();
    source->PlayOneShot(blip);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->PlayingOneShots().empty());

    source->Play();
    source->PlayOneShot(blip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->PlayingOneShots().empty());
    EXPECT_TRUE(Logged(LogType::Warning, "disabled audio source"));
}

TEST_F(AudioTest, NullOneShotIsAWarning) {
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(source->PlayingOneShots().empty());
    EXPECT_EQ(source->lastOneShot(), nullptr);
    EXPECT_TRUE(Logged(LogType::Warning, "null AudioClip"));
}

// The first argument of DOFade is the volume to reach, the second the seconds it takes. Halfway
// only the open range is checked, so the test does not depend on the easing curve.
TEST_F(AudioTest, FadeReachesItsVolumeOnScaledTime) {
    source->SetVolume(0);
    source->DOFade(1.0f, 1.0f);
    Frames(30);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 1.0f);
    Frames(31);
    EXPECT_EQ(source->volume(), 1.0f);

    Time::SetTimeScale(0);
    source->DOFade(0.0f, 1.0f);
    Frames(120);
    EXPECT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioTest, KilledFadeSkipsItsCompletionUnlessAskedTo) {
    int completions = 0;
    source->DOFade(0.0f, 1.0f).OnComplete([&completions] { ++completions; });
    Frames(10);
    EXPECT_EQ(source->DOKill(), 1);
    Frames(120);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(source->volume(), 0.0f);  // frozen where the kill found it

    source->DOFade(0.0f, 1.0f).OnComplete([&completions] { ++completions; });
    // Killing with true jumps to the end value and runs the callback inside the call, with no
    // frame in between.
    source->DOKill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(source->volume(), 0.0f);
}

// 120 frames are twice the fade's length, so a fade that outlived its source would have completed
// and been counted.
TEST_F(AudioTest, FadeDiesWithItsSource) {
    int completions = 0;
    source->DOFade(0.0f, 1.0f).OnComplete([&completions] { ++completions; });
    Object::Destroy(source->gameObject());
    Frames(120);
    EXPECT_EQ(completions, 0);
}

// The recorded pulses are static and outlast a single test, so they are cleared on both sides of
// it.
class VibratorTest : public EngineTest {
protected:
    VibratorTest() { AndroidVibrator::Reset(); }
    ~VibratorTest() override { AndroidVibrator::Reset(); }
};

TEST_F(VibratorTest, OnlyTheVibratorServiceExists) {
    EXPECT_NE(AndroidVibrator::GetSystemService("vibrator"), nullptr);
    EXPECT_EQ(AndroidVibrator::GetSystemService("vibrator"), AndroidVibrator::GetSystemService("vibrator"));
    EXPECT_EQ(AndroidVibrator::GetSystemService("audio"), nullptr);
}

// The first pulse comes after 3 frames, at 3/60 = 0.05 s, and the second 2 frames later, at frame
// 5.
TEST_F(VibratorTest, PulsesAreRecordedWithFrameTimeAndDuration) {
    AndroidVibrator* vibrator = AndroidVibrator::GetSystemService("vibrator");
    Frames(3);
    vibrator->Vibrate(30);
    Frames(2);
    vibrator->Vibrate(60);

    const auto& pulses = AndroidVibrator::Pulses();
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[0].frame, 3);
    EXPECT_NEAR(pulses[0].time, 3 * kFrame, 1e-9);
    EXPECT_EQ(pulses[0].milliseconds, 30);
    EXPECT_EQ(pulses[1].frame, 5);
    EXPECT_EQ(pulses[1].milliseconds, 60);

    AndroidVibrator::Reset();
    EXPECT_TRUE(AndroidVibrator::Pulses().empty());
}

}  // namespace engine::audio_test
