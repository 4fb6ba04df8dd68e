#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

namespace game {

// The game's clips, set with the "SoundManager" template. A clip left unset is null.
class SoundData : public engine::Component {
public:
    using Clip = engine::AudioClipPtr;
    using Clips = std::vector<engine::AudioClipPtr>;

    Clip AudioClickBtn;
    Clip AudioReward;
    Clip AudioSpinWheel;
    Clip AudioWin;
    Clip AudioLose;
    Clip AudioClockTick;
    Clip AudioRewardClick;
    Clip AudioPhaoHoa;  // fireworks
    Clip AudioLifting;
    Clip AudioSell;
    Clip AudioBuff;
    Clip AudioBalloonPop;
    Clip AudioPump;
    Clip AudioPopup;
    Clip AudioBalloonRacing;
    Clip AudioPkFail;
    Clip AudioPkSend;
    Clip AudioStar;
    Clip AudioGachaSpin;
    Clip AudioFxBubble;

    // Music tracks: one is drawn at random for each start.
    Clips AudioBgs;
    Clips AudiosLobby;
    Clips AudiosPlay;

    Clips AudioBooster;       // five boosts: slow, speed, lightning, meteorite, ice
    Clips ListAudioCollects;  // by TypeSoundIngame value - 1
};

}  // namespace game
