#pragma once
#include <array>
#include <string>

#include "battles/TypeShowBuff.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class UiRank;

// The race HUD of the master scene. At the start line it offers two race boosts (the picker) and
// the fight button; either starts the race, once. During the race the tap button gives the
// player's balloon a burst (0.2 s cooldown) and the boost button applies the boost held: free
// when ready, then a 5 s cooldown during which a use costs a rewarded advert ("Ads_Racing");
// every use pays 5 gems. A notice line tells what a boost did to the rivals.
class UiRacing : public engine::Component {
public:
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kReleaseSeconds = 0.25f;
    static constexpr float kReleaseScale = 1.2f;
    static constexpr float kTapCooldown = 0.2f;
    static constexpr float kBoostCooldown = 5.0f;
    static constexpr float kNotifySeconds = 2.0f;
    static constexpr int kGems = 5;
    static constexpr const char* kPlacement = "Ads_Racing";

    engine::Ref<engine::Button> btnFight, btnTaptaptap, btnBuffReward;
    engine::Ref<engine::Image> iconBuffReward;
    engine::Ref<game::UiRank> uiRank;
    engine::Ref<engine::GameObject> objTextTap;  // the pulsing tap hint text
    engine::Ref<engine::Image> panelFree, panelReward;  // cooldown fills
    engine::Ref<engine::Text> txtTimeCooldownFree, txtTimeCooldownReward;
    engine::Ref<engine::GameObject> objIconAds;  // advert marker on the boost button
    std::array<engine::Sprite, 5> icons;         // Slow, Ice_Bound, SpeedVIP, Lightning, Meteorite
    TypeShowBuff typeBuff = TypeShowBuff::NONE;
    bool isBuffFree = false;
    float timeCooldownFree = kTapCooldown;
    bool isBuffReward = false;
    float timeCooldownReward = kBoostCooldown;
    engine::Ref<engine::Text> txtNotify;
    bool isNotify = false;
    float timeShowNotify = 0;
    engine::Ref<engine::GameObject> objHand;  // the tutorial hand on the tap button
    bool isTutHand = false;
    engine::Tween tween;  // the tap hint's pulse
    bool isRacing = false;  // the race has started from this showing

    // The race HUD of the master scene's registry; null when there is none.
    static UiRacing* Find();
    // The notice for `type`: "" when it shows none (a burst rival without a name included).
    static std::string NotifyText(TypeShowBuff type, const std::string& name);

    // The start line: the boost offer and the fight button.
    void Init();
    void OnClickFight();
    // A race boost taken at the start line: held for the race, which starts now.
    void SetReward(TypeShowBuff type);
    void OnClickFree();
    void OnClickReward();
    void RewardAds();
    void OpenNotify(bool isActive, const std::string& name);
    // A touch began (true): the pulse stops and the text settles at scale 1; it ended (false):
    // the text swells to 1.2, then the pulse starts over.
    void TapTapTap(bool isZoomIn);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateCooldowns(float dt);
    // Whether the boost acted; a bursting boost with no rival in flight does not.
    bool ApplyBoost();
};

}  // namespace game
