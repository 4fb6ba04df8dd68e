#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A view onto a content rectangle larger than it. Dragging moves the content along the allowed
// axes with the finger, kept so that the viewport stays within it. Positions are normalised: 0 shows the content's
// left or bottom edge, 1 its right or top edge.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;   // a child of the viewport
    Ref<RectTransform> viewport;  // null: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    bool isDragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* View() const;
    Rect ContentBounds() const;  // in the viewport's local space
    // Moves the content by `offset` (viewport space), clamped, and reports a change.
    void MoveContent(Vector2 offset);
    bool LocalPointer(const PointerEventData& eventData, const Vector2& screen, Vector2& local) const;

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
};

}  // namespace engine
