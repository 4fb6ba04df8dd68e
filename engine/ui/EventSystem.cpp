/*
 * Turns raw pointer actions into press, drag, click and selection events for UI objects. Each
 * pointer id has an entry in `pointers` from its press to its release, and that entry carries what
 * the press found on to the later moves and the release. Each step first asks a freshly rebuilt
 * draw list what lies under the point, then sends events through ExecuteEvents. Handlers may
 * destroy objects or change the selection in between, so targets are held as Refs or read again
 * before use.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Screen.h"

namespace engine {

EventSystem::EventSystem() {
    // Made now, not on the first layout read: handlers run inside the runtime's module pass,
    // which must not gain modules while it walks them.
    Screen::width();
}

EventSystem& EventSystem::current() { return Runtime::Get().Module<EventSystem>(); }

void EventSystem::Pointer(PointerAction action, const Vector2& screenPosition, int pointerId) {
    auto found = pointers.find(pointerId);
    if (action == PointerAction::Down) {
        // Release erases the entry, so `found` must not be used after this; the lines below make a
        // new one.
        if (found != pointers.end()) Release(found->second);  // a press that was never released ends first
        PointerEventData& pointer = pointers[pointerId] = PointerEventData{};
        pointer.pointerId = pointerId;
        pointer.position = pointer.pressPosition = screenPosition;
        Press(pointer);
        return;
    }
    if (found == pointers.end()) return;  // moves and releases of no press
    PointerEventData& pointer = found->second;
    // Has to be taken before the position is overwritten: from (10, 10) to (13, 14) gives (3, 4).
    pointer.delta = screenPosition - pointer.position;
    pointer.position = screenPosition;
    if (action == PointerAction::Move) {
        // Keeps the current raycast up to date for the drag handlers, and does so even when
        // nothing is being dragged.
        TopHit(pointer);
        Drag(pointer);
    } else {
        Release(pointer);
    }
}

GameObject* EventSystem::TopHit(PointerEventData& pointer) {
    std::optional<RaycastResult> top = Fresh().RaycastTop(pointer.position);
    pointer.pointerCurrentRaycast = top ? *top : RaycastResult{};
    return pointer.pointerCurrentRaycast.gameObject.get();
}

const DrawList& EventSystem::Fresh() const {
    // All queries share this one list, so the returned reference shows new contents after the next
    // query.
    queryList.Rebuild();
    return queryList;
}

void EventSystem::Press(PointerEventData& pointer) {
    Ref<GameObject> top = TopHit(pointer);  // handlers may destroy what they are given: hold Refs
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    const Canvas* canvas = pointer.pointerPressRaycast.canvas.get();
    pointer.pressEventCamera = canvas ? canvas->eventCamera() : nullptr;
    pointer.eligibleForClick = true;
    // Only clears the old selection, and does so before any pointer-down handler runs. A press on
    // empty space gives null here and so deselects too; a press within the selected object leaves
    // it selected.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(top.get()) != selected.get()) SetSelectedGameObject(nullptr);
    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        top.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    // Without a pointer-down handler, the click handler is remembered as pressed, so that Release
    // can match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(top.get());
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = top;
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(top.get());
    // Sent last, once pointerDrag is known; a handler that turns off useDragThreshold here affects
    // the first move in Drag.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        pointer.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
}

void EventSystem::Drag(PointerEventData& pointer) {
    GameObject* drag = pointer.pointerDrag.get();
    if (!drag) return;
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Measured from the press, not from the last move, and left squared to save a root: with a
    // threshold of 10, a move of (6, 8) gives 100 >= 100 and starts the drag.
    const float moved = (pointer.position - pointer.pressPosition).sqrMagnitude();
    if (!pointer.dragging && (pointer.useDragThreshold ? moved >= threshold * threshold : moved > 0.0f)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    // The pressed object gets its pointer-up now and is then forgotten, so Release sends it
    // neither a second one nor a click. Later moves come through here again with a null press,
    // which Execute ignores. When one object takes both press and drag, the click stays possible.
    if (pointer.pointerPress != pointer.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    // Read again rather than taken from `drag`, as the handlers above may have destroyed the
    // object.
    ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release(PointerEventData& pointer) {
    const int pointerId = pointer.pointerId;
    Ref<GameObject> over = TopHit(pointer);
    Ref<GameObject> pressed = pointer.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // The click handler is looked up from the element under the release, so pressing a button's
    // label and releasing on its background still clicks the button.
    if (pressed && pointer.eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get()) == pressed.get())
        ExecuteEvents::Execute<IPointerClickHandler>(pressed.get(),
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    if (pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    // Comes last because `pointer` lives in this entry and the handlers above are given it.
    pointers.erase(pointerId);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    return Fresh().RaycastAll(screenPosition);
}

TapCheck EventSystem::Hit(const GameObject& target) const { return TapCheck::Evaluate(Fresh(), target); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected.get();
    if (object == previous) return;
    // Set before any handler runs, so that a handler selecting the same object again returns at
    // once.
    selected = object;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    // An OnDeselect handler may have selected something else or destroyed the object; then its
    // OnSelect is left out.
    if (selected.get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::OnAfterLateUpdate() { layout.Update(); }

}  // namespace engine
