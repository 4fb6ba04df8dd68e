/*
 * Tracks whether a screen is open, and runs its callbacks and switches its object only when that
 * state really changes.
 */
#include "screens/UICanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UICanvas::Show(bool isShown, bool /*isHideMain*/) {
    if (isShown == isShow) {
        if (isShow) BringToFront();
        return;
    }
    // Set before the callbacks run, so a handler that asks IsShow, or calls Show with the same
    // value again, sees the new state.
    isShow = isShown;
    if (isShown) {
        BringToFront();
        gameObject()->SetActive(true);
        if (ActionOpen) ActionOpen();
        return;
    }
    if (ActionClose) ActionClose();
    if (!isDisableWhenClosed && isDestroyWhenClosed)
        engine::Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void UICanvas::OnBackPressed() { Show(false, true); }

void UICanvas::BringToFront() {
    if (isAutoSetSortingLayer) Rect()->SetAsLastSibling();
}

engine::RectTransform* UICanvas::Rect() {
    if (!rect) rect = engine::RectTransform::Of(*gameObject());
    return rect;
}

}  // namespace game
