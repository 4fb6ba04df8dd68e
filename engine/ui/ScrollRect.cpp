/*
 * Moves a content rectangle within a view and reports its place as a fraction for each axis.
 * Dragging and SetNormalizedPosition both end in MoveContent, which drops disabled axes, limits
 * the move so that larger content keeps covering the view, and then fires onValueChanged.
 * OnBeginDrag stores where the pointer and the content started, and OnDrag works out each target
 * from that pair.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// How far the content must move along one axis to cover the view (when it is larger than it).
float Clamped(float offset, float contentMin, float contentMax, float viewMin, float viewMax) {
    // Content that fits in the view does not scroll. The test also keeps low from exceeding high,
    // which std::clamp requires.
    if (contentMax - contentMin <= viewMax - viewMin) return 0.0f;
    float low = viewMax - contentMax;   // most negative move: content's top edge at the view's
    float high = viewMin - contentMin;  // most positive move
    // With content from -200 to 100 and a view from 0 to 100, low is 0 and high is 200, so an
    // offset of 250 becomes 200.
    return std::clamp(offset, low, high);
}

// The normalised place of the view within the content along one axis.
float Normalized(float contentMin, float contentMax, float viewMin, float viewMax) {
    float room = (contentMax - contentMin) - (viewMax - viewMin);
    // Without room to scroll there is nothing to divide by, so the result is one end or the other,
    // depending on which lower edge is further along.
    if (room <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    // Content from -150 to 150 and a view from 0 to 100 leave a room of 200 and give 150 / 200 =
    // 0.75.
    return (viewMin - contentMin) / room;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.get()) return view;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    const RectTransform* box = content.get();
    if (!view || !box) return {};
    auto corners = box->GetWorldCorners();
    // Starting from a real corner, not from zero, keeps the view's origin out of the bounds. Going
    // through world space takes in the content's scale and rotation.
    Vector3 first = view->transform()->InverseTransformPoint(corners[0]);
    float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (const Vector3& corner : corners) {
        Vector3 p = view->transform()->InverseTransformPoint(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = View();
    if (!view || !content.get()) return {0, 0};
    Rect bounds = ContentBounds(), shown = view->rect();
    return {Normalized(bounds.xMin(), bounds.xMax(), shown.xMin(), shown.xMax()),
            Normalized(bounds.yMin(), bounds.yMax(), shown.yMin(), shown.yMax())};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    const RectTransform* view = View();
    if (!view || !content.get()) return;
    Rect bounds = ContentBounds(), shown = view->rect();
    // The inverse of Normalized: finds where the content's lower edge must be and returns the
    // distance to it. With content 300 long, a view 100 long starting at 0 and n = 0.5, the edge
    // belongs at -100.
    auto offset = [](float n, float contentMin, float contentSize, float viewMin, float viewSize) {
        float room = contentSize - viewSize;
        return room > 0 ? (viewMin - n * room) - contentMin : 0.0f;
    };
    MoveContent({offset(value.x, bounds.xMin(), bounds.width, shown.xMin(), shown.width),
                 offset(value.y, bounds.yMin(), bounds.height, shown.yMin(), shown.height)});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }

void ScrollRect::MoveContent(Vector2 offset) {
    const RectTransform* view = View();
    RectTransform* box = content.get();
    if (!view || !box) return;
    Rect bounds = ContentBounds(), shown = view->rect();
    offset.x = horizontal ? Clamped(offset.x, bounds.xMin(), bounds.xMax(), shown.xMin(), shown.xMax()) : 0.0f;
    offset.y = vertical ? Clamped(offset.y, bounds.yMin(), bounds.yMax(), shown.yMin(), shown.yMax()) : 0.0f;
    // A move that clamping cancels does not fire the event, so pushing against an end stays quiet.
    if (offset.x == 0 && offset.y == 0) return;
    box->SetAnchoredPosition(box->anchoredPosition() + offset);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPointer(const PointerEventData& eventData, const Vector2& screen, Vector2& local) const {
    const RectTransform* view = View();
    return view &&
           RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screen, eventData.pressEventCamera, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // From the press, not from where the drag threshold was passed: the content keeps under the finger.
    if (!content.get() || !LocalPointer(eventData, eventData.pressPosition, pointerStart)) return;
    contentStart = content->anchoredPosition();
    // Set only once both starting points are known, since OnDrag relies on them.
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 pointer;
    if (!dragging || !content.get() || !LocalPointer(eventData, eventData.position, pointer)) return;
    // Worked out from the start of the drag, so a finger that went 50 past an end has to come back
    // those 50 before the content moves again.
    Vector2 wanted = contentStart + (pointer - pointerStart);
    MoveContent(wanted - content->anchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging = false; }

}  // namespace engine
