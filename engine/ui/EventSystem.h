#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/TapCheck.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

// Sends pointer events to the UI. A press goes to the topmost raycast target under the point
// and from there to the first object up its parent chain that handles pointer-down (or, lacking
// one, click); its release sends pointer-up to that object and a click when the release is over
// the same handler. A move beyond `pixelDragThreshold` from the press starts a drag on the first
// drag handler up from the pressed element; a drag taken by another object cancels the click.
// Injected touches (Input) arrive here at the start of each frame; front ends may also call
// Pointer directly.
class EventSystem : public RuntimeModule {
public:
    EventSystem();
    // The running engine's event system.
    static EventSystem& current();

    int pixelDragThreshold = 10;

    void Pointer(PointerAction action, const Vector2& screenPosition, int pointerId = 0);
    // Every raycast-target element under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    // Whether a tap would reach `target` now, and where; if not, why.
    TapCheck Hit(const GameObject& target) const;

    GameObject* currentSelectedGameObject() const { return selected.get(); }
    // Sends OnDeselect to the previous selection and OnSelect to the new one.
    void SetSelectedGameObject(GameObject* object);

    // Lays every canvas out, so that transforms read after the frame match the rectangles.
    void OnAfterLateUpdate() override;

private:
    // The element a pointer is over now, which it keeps as its current raycast.
    GameObject* TopHit(PointerEventData& pointer);
    // The draw list as the objects stand now, for one query; built again for each, as handlers
    // and the game may change the canvases between any two.
    const DrawList& Fresh() const;
    void Press(PointerEventData& pointer);
    void Drag(PointerEventData& pointer);
    void Release(PointerEventData& pointer);

    std::map<int, PointerEventData> pointers;
    Ref<GameObject> selected;
    CanvasLayout layout;
    mutable DrawList queryList;
};

}  // namespace engine
