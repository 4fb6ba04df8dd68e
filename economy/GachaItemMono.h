#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// One slot of the roll screen's reel: its highlight, filled while the slot is under the centre line.
class GachaItemMono : public engine::Component {
public:
    engine::Ref<engine::Image> image;

    void SetFillAmount(float value) {
        if (engine::Image* shown = image.get()) shown->SetFillAmount(value);
    }
    float fillAmount() const { return image ? image->fillAmount() : 0.0f; }
};

}  // namespace game
