#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/TypePopup.h"

namespace game {

// One panel of the gym's offer popup: a boost (double hand, auto click, x2 click) or an instant
// reward (x2 luck, gems) for a rewarded advert. It grows in over 1 s when shown; while it shows
// the offer rotations wait (the mode controller's isShowPopup) and the world camera's pad is
// locked. The tutorial's first double-hand offer is free.
class PopupBuff : public engine::Component {
public:
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr const char* kPlacement = "Video_Buff_DBHand";

    TypePopup typePopup = TypePopup::popup_double_hand;  // set with the panel
    engine::Ref<engine::Button> btnAccept, btnNoTks;
    engine::Ref<engine::Text> txtX2Luck;  // the x2-luck panel's offer line
    bool isPet = false;                   // the x2-luck offer's kind: pet, else wing

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickAccept();
    void SetReward();
    void OnClickNoTks();
    // The free roll of the offer's kind.
    void AcceptX2Luck();
    // The x2-luck offer's kind and line.
    void SetContentPopup(bool isPetOffer, const std::string& str);

private:
    void AcceptFree();
};

}  // namespace game
