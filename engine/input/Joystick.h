#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Camera;
class RectTransform;

// An on-screen stick on a UI canvas, found by its name. A press inside its rectangle (on a raycast
// target of it or of its children) takes the stick, a drag moves the handle and the release lets
// it go back to the centre. The axes are the handle's offset from the rectangle's centre over half
// the rectangle's smaller side, kept within the unit circle; an axis whose size is under `deadZone`
// reads 0. One finger holds it at a time. Hiding it (or disabling it) lets it go.
class Joystick : public Component, public IPointerDownHandler, public IInitializePotentialDragHandler, public IDragHandler,
                 public IPointerUpHandler {
public:
    std::string joystickName;
    Ref<RectTransform> handle;  // the knob that shows the stick's position; may be null
    float deadZone = 0.0f;

    // The joystick of that name made last and not yet destroyed, or null (logged once per name).
    static Joystick* Get(std::string_view name);
    // The axes of the joystick of that name; 0 when there is none.
    static float GetHorizontalAxis(std::string_view name);
    static float GetVerticalAxis(std::string_view name);
    // Holds the first shown joystick at (horizontal, vertical), kept within the unit circle, as a
    // finger would until ReleaseInjectedInput; it takes the stick from a finger. False when no
    // joystick is shown.
    static bool InjectInput(float horizontal, float vertical);
    static void ReleaseInjectedInput();

    float GetHorizontalAxis() const { return Filtered(position.x); }
    float GetVerticalAxis() const { return Filtered(position.y); }
    // Shown and taking presses: its object active and it enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
    // A finger (or injected input) holds the stick.
    bool IsHeld() const { return holder != Holder::None; }

    // Shows the stick (its object) and lets it take presses.
    void EnableJoystick();
    // Lets the stick go and hides it.
    void DisableJoystick();
    // Makes it ready for a new press: a hold in progress is dropped and the handle centred. Whether
    // it is shown does not change.
    void Activate();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& eventData) override;
    // The stick follows every move of its finger, not only those past the drag threshold.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    enum class Holder { None, Finger, Injected };

    float Filtered(float axis) const;
    void Follow(const Vector2& screenPoint, const Camera* camera);
    void Hold(Vector2 value);
    void Release();
    void PlaceHandle() const;

    Vector2 position;  // the stick's raw position in the unit circle
    Holder holder = Holder::None;
    int fingerId = 0;
};

}  // namespace engine
