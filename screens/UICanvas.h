#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// The base of every screen and popup with a show-and-close life. Only Show changes the state;
// a screen object that is active but was never opened counts as hidden.
class UICanvas : public engine::Component {
public:
    bool isDestroyWhenClosed = false;   // closing destroys the object (unless isDisableWhenClosed)
    bool isDisableWhenClosed = true;    // closing deactivates the object
    bool isAutoSetSortingLayer = true;  // opening brings the screen in front of its siblings
    std::function<void()> ActionOpen;   // after the screen has been opened
    std::function<void()> ActionClose;  // when it starts closing, before it goes away

    bool IsShow() const { return isShow; }

    // Opens or closes the screen. Opening a shown screen only brings it to the front.
    // isHideMain is carried for the callers and read by no screen.
    virtual void Show(bool isShown, bool isHideMain);
    // Closes the screen, as Show(false, true).
    virtual void OnBackPressed();

protected:
    bool isShow = false;

private:
    void BringToFront();
    engine::RectTransform* Rect();

    engine::Ref<engine::RectTransform> rect;  // fetched on first use
};

}  // namespace game
