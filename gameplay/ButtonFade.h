#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A button's pressed look: its images darken while a press that began inside the button is held.
class ButtonFade : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::vector<engine::Ref<engine::Image>> imgFade;
    engine::Color cFade{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Ref<engine::RectTransform> uiRect;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void Tint(const engine::Color& color) const;
};

}  // namespace game
