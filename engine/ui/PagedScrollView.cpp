/*
 * Turns drags and page requests into an anchored offset of the content rectangle. Layout places
 * the active children one view size apart, while scrollPosition and MoveTo convert between the
 * content's offset and a position counted in pages. A drag stores its start in OnBeginDrag, moves
 * the content relative to it in OnDrag, and on release picks a page for GoToPage, whose ease
 * Update then advances frame by frame.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
constexpr Vector2 kTopLeft{0, 1};

// With both anchors and the pivot in the parent's top-left corner, the size delta is the whole
// size and the anchored position is the offset between the two corners. Y points up, so lower
// pages get negative values.
void PinTopLeft(RectTransform& rect) {
    rect.SetAnchorMin(kTopLeft);
    rect.SetAnchorMax(kTopLeft);
    rect.SetPivot(kTopLeft);
}

float SmoothStep(float t) { return t * t * (3 - 2 * t); }
}  // namespace

RectTransform* PagedScrollView::View() const {
    if (RectTransform* view = viewport.get()) return view;
    return GetComponent<RectTransform>();
}

Vector2 PagedScrollView::PageSize() const {
    const RectTransform* view = View();
    if (!view) return {0, 0};
    Rect shown = view->rect();
    return {shown.width, shown.height};
}

float PagedScrollView::PageLength() const {
    Vector2 size = PageSize();
    return axis == Axis::Horizontal ? size.x : size.y;
}

// Counted afresh with the same active test as Layout, so the clamps in MoveTo and SetPage follow
// children switched on or off, even before Layout places them again.
int PagedScrollView::pageCount() const {
    const RectTransform* box = content.get();
    if (!box) return 0;
    int count = 0;
    for (int i = 0; i < box->transform()->childCount(); ++i)
        if (box->transform()->GetChild(i)->gameObject()->activeSelf()) ++count;
    return count;
}

void PagedScrollView::Layout() {
    RectTransform* box = content.get();
    if (!box) return;
    Vector2 size = PageSize();
    int count = 0;
    for (int i = 0; i < box->transform()->childCount(); ++i) {
        GameObject* child = box->transform()->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        RectTransform& rect = *RectTransform::Of(*child);
        PinTopLeft(rect);
        rect.SetSizeDelta(size);
        // The count advances for active children only, so a hidden one leaves no gap. With
        // vertical pages 400 high, the third active child lands at y -800.
        float offset = static_cast<float>(count++);
        rect.SetAnchoredPosition(axis == Axis::Horizontal ? Vector2{offset * size.x, 0} : Vector2{0, -offset * size.y});
    }
    PinTopLeft(*box);
    float pages = static_cast<float>(std::max(count, 1));
    box->SetSizeDelta(axis == Axis::Horizontal ? Vector2{pages * size.x, size.y} : Vector2{size.x, pages * size.y});
    // A snap still running would pull the content away from the position set below on the next
    // Update.
    snapping = false;
    page = std::clamp(page, 0, std::max(count - 1, 0));
    MoveTo(static_cast<float>(page));
    onPageChanged.Invoke(page);
}

float PagedScrollView::scrollPosition() const {
    const RectTransform* box = content.get();
    float length = PageLength();
    if (!box || length <= 0) return 0;
    Vector2 at = box->anchoredPosition();
    // The signs undo those in MoveTo: with pages 300 wide, an anchored x of -450 reads as 1.5.
    return axis == Axis::Horizontal ? -at.x / length : at.y / length;
}

void PagedScrollView::MoveTo(float position) {
    RectTransform* box = content.get();
    if (!box) return;
    float last = static_cast<float>(std::max(pageCount() - 1, 0));
    float along = std::clamp(position, 0.0f, last) * PageLength();
    box->SetAnchoredPosition(axis == Axis::Horizontal ? Vector2{-along, 0} : Vector2{0, along});
}

void PagedScrollView::SetPage(int target) {
    page = std::clamp(target, 0, std::max(pageCount() - 1, 0));
    onPageChanged.Invoke(page);
}

void PagedScrollView::GoToPage(int target, bool animate) {
    SetPage(target);
    // The ease starts wherever the content is now, so a request in the middle of another snap
    // carries on without a jump.
    snapFrom = scrollPosition();
    snapElapsed = 0;
    // Update divides by snapTime, so a time of zero must not start a snap.
    snapping = animate && snapTime > 0;
    if (!snapping) MoveTo(static_cast<float>(page));
}

void PagedScrollView::Update() {
    if (!snapping) return;
    snapElapsed += Time::unscaledDeltaTime();
    // Capped at 1, so a long frame ends on the page and not beyond it.
    float t = std::min(snapElapsed / snapTime, 1.0f);
    MoveTo(snapFrom + (static_cast<float>(page) - snapFrom) * SmoothStep(t));
    if (t >= 1) snapping = false;
}

bool PagedScrollView::AlongAxis(const PointerEventData& eventData, const Vector2& screen, float& along) const {
    const RectTransform* view = View();
    Vector2 local;
    if (!view ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screen, eventData.pressEventCamera, local))
        return false;
    along = axis == Axis::Horizontal ? local.x : local.y;
    return true;
}

void PagedScrollView::OnBeginDrag(PointerEventData& eventData) {
    // From the press, not from where the drag threshold was passed: the page keeps under the finger.
    if (!content.get() || PageLength() <= 0 || !AlongAxis(eventData, eventData.pressPosition, pointerStart)) return;
    snapping = false;
    positionStart = scrollPosition();
    // The page may be the target of the snap just stopped, so positionStart can lie between pages
    // while pageStart is whole.
    pageStart = page;
    dragging = true;
}

void PagedScrollView::OnDrag(PointerEventData& eventData) {
    float pointer = 0;
    if (!dragging || !AlongAxis(eventData, eventData.position, pointer)) return;
    // Measured from the press, not from the last event, so clamping at an end adds no drift. On
    // pages 300 wide, a finger 150 to the left gives -0.5, which takes position 1 to 1.5.
    float moved = (pointer - pointerStart) / PageLength();
    // Content follows the finger: left (or up) brings the later pages in.
    MoveTo(axis == Axis::Horizontal ? positionStart - moved : positionStart + moved);
}

void PagedScrollView::OnEndDrag(PointerEventData& /*eventData*/) {
    if (!dragging) return;
    dragging = false;
    float position = scrollPosition();
    float moved = position - positionStart;
    int target = static_cast<int>(std::lround(position));
    // The swipe rule applies only when rounding leads back to the starting page. From page 1 with
    // a fraction of 0.2, 1.25 rounds to 1 and becomes 2, 1.1 stays at 1, and 1.6 is already 2 and
    // gets no extra step. A step past either end is clamped in SetPage.
    if (target == pageStart && std::abs(moved) >= swipeFraction) target += moved > 0 ? 1 : -1;
    GoToPage(target);
}

}  // namespace engine
