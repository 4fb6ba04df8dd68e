/*
 * Turns presses, drags or injected values into a stick position inside the unit circle and draws
 * the handle to match. Pointer events pass through Follow, which converts screen points to stick
 * units, while injected input goes straight to Hold; both end in PlaceHandle. The holder field
 * decides who may move the stick, and Release is the single way back to the centre. A static
 * registry, filled in Awake and emptied in OnDestroy, serves the lookups by name.
 */
#include "engine/input/Joystick.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// Joysticks from their Awake to their OnDestroy, in the order they were made.
std::vector<Joystick*>& Registry() {
    static std::vector<Joystick*> joysticks;
    return joysticks;
}

// Names already reported missing since the registry last changed.
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Inside the circle a value is kept; outside it is pulled back to the rim in the same direction,
// so (3,4) with size 5 becomes (0.6,0.8). Infinite or NaN input gives the centre.
Vector2 WithinUnitCircle(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) return {};
    const float size = value.magnitude();
    return size > 1.0f ? value / size : value;
}
}  // namespace

Joystick* Joystick::Get(std::string_view name) {
    const auto& joysticks = Registry();
    // Searched from the back so that the newest joystick wins when names repeat.
    for (auto it = joysticks.rbegin(); it != joysticks.rend(); ++it)
        if ((*it)->joystickName == name) return *it;
    // The insert succeeds only for a name not yet in the set, so asking every frame logs once. Any
    // joystick made or destroyed clears the set.
    if (Warned().emplace(name).second) Debug::LogWarning("No joystick is named '" + std::string(name) + "'");
    return nullptr;
}

float Joystick::GetHorizontalAxis(std::string_view name) {
    const Joystick* joystick = Get(name);
    return joystick ? joystick->GetHorizontalAxis() : 0.0f;
}

float Joystick::GetVerticalAxis(std::string_view name) {
    const Joystick* joystick = Get(name);
    return joystick ? joystick->GetVerticalAxis() : 0.0f;
}

bool Joystick::InjectInput(float horizontal, float vertical) {
    for (Joystick* joystick : Registry()) {
        if (!joystick->IsActive()) continue;
        // With the holder changed, the drag and release events of a finger that had the stick no
        // longer match and are ignored.
        joystick->holder = Holder::Injected;
        joystick->Hold({horizontal, vertical});
        return true;
    }
    return false;
}

void Joystick::ReleaseInjectedInput() {
    for (Joystick* joystick : Registry())
        if (joystick->holder == Holder::Injected) joystick->Release();
}

// Small values are cut off, not rescaled: with a dead zone of 0.2, 0.19 reads 0 and 0.25 stays
// 0.25.
float Joystick::Filtered(float axis) const { return std::fabs(axis) < deadZone ? 0.0f : axis; }

void Joystick::EnableJoystick() {
    gameObject()->SetActive(true);
    SetEnabled(true);
}

void Joystick::DisableJoystick() {
    Release();
    gameObject()->SetActive(false);
}

void Joystick::Activate() { Release(); }

void Joystick::Awake() {
    Registry().push_back(this);
    Warned().clear();
}

void Joystick::OnDisable() { Release(); }

void Joystick::OnDestroy() {
    // The registry holds plain pointers, so the joystick has to leave it before it is gone.
    std::erase(Registry(), this);
    Warned().clear();
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // A second finger, or any finger during injected input, cannot take over a held stick.
    if (IsHeld()) return;
    holder = Holder::Finger;
    fingerId = eventData.pointerId;
    Follow(eventData.position, eventData.pressEventCamera);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Joystick::OnDrag(PointerEventData& eventData) {
    if (holder == Holder::Finger && fingerId == eventData.pointerId)
        Follow(eventData.position, eventData.pressEventCamera);
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (holder == Holder::Finger && fingerId == eventData.pointerId) Release();
}

void Joystick::Follow(const Vector2& screenPoint, const Camera* camera) {
    const RectTransform* area = GetComponent<RectTransform>();
    Vector2 local;
    // When the point cannot be mapped onto the rectangle, the stick keeps its last position.
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, camera, local)) return;
    const Rect rect = area->rect();
    const float radius = std::min(rect.width, rect.height) / 2;
    // In a 200 by 100 rectangle the radius is 50, so a finger 25 right of the centre gives 0.5 and
    // one 100 right gives 2, which Hold limits to 1. An empty rectangle is skipped to avoid
    // dividing by zero.
    if (radius > 0) Hold((local - rect.center()) / radius);
}

void Joystick::Hold(Vector2 value) {
    position = WithinUnitCircle(value);
    PlaceHandle();
}

// Can be called when nothing holds the stick, as happens when DisableJoystick is followed by
// OnDisable.
void Joystick::Release() {
    holder = Holder::None;
    position = {};
    PlaceHandle();
}

void Joystick::PlaceHandle() const {
    RectTransform* knob = handle.get();
    const RectTransform* area = GetComponent<RectTransform>();
    if (!knob || !area) return;
    const Rect rect = area->rect();
    const Vector2 local = rect.center() + position * (std::min(rect.width, rect.height) / 2);
    // Reverses the scaling in Follow, then goes through world space, so the handle need not be a
    // direct child of the area.
    knob->transform()->SetPosition(area->transform()->TransformPoint({local.x, local.y, 0}));
}

}  // namespace engine
