#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/TypeBuff.h"

namespace game {

class BalloonRacingController;

// A booster: a 15-second offer of the five-click or the +5-levels boost for a rewarded advert,
// its bar emptying as the time runs out. Not taken in time, it hides and the boosters come back
// 20 s later.
class UiBooster : public engine::Component {
public:
    static constexpr float kShowSeconds = 15.0f;
    static constexpr const char* kPlacement = "video_ui_buff";

    TypeBuff typeBuff = TypeBuff::buff_5lvl_speed;  // set with the panel
    engine::Ref<engine::Image> imgBar;              // its fill shows the time left
    float timer = kShowSeconds;
    engine::Ref<engine::Button> btnAccept;
    engine::Ref<BalloonRacingController> balloon;  // the mode controller, taken when enabled

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnClickAccept();
};

}  // namespace game
