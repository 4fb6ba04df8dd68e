/*
 * Tints a button's images with cFade when a press lands inside uiRect and turns them white again
 * on release.
 */
#include "gameplay/ButtonFade.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void ButtonFade::OnPointerDown(engine::PointerEventData& eventData) {
    const engine::RectTransform* rect = uiRect.get();
    engine::Vector2 local;
    // The press comes in screen coordinates and must be converted to the rectangle's own space
    // before Contains can judge it.
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                                  eventData.pressEventCamera, local))
        return;
    if (rect->rect().Contains(local)) Tint(cFade);
}

void ButtonFade::OnPointerUp(engine::PointerEventData&) { Tint(engine::Color::white()); }

void ButtonFade::Tint(const engine::Color& color) const {
    for (const auto& image : imgFade)
        if (image) image->color = color;
}

}  // namespace game
