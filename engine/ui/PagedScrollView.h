#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view that shows one page at a time and comes to rest on a page.
//
// The pages are the active children of `content`, in sibling order. `Layout()` gives each the
// viewport's size and lines them up along the axis (left to right, or top to bottom), and sizes
// the content to hold them; call it after adding or removing pages. Dragging moves the content
// with the finger, never past the first or last page; letting go snaps to the nearest page, or
// to the next one in the drag's direction once the drag covered `swipeFraction` of a page.
// A snap eases to its page over `snapTime` seconds of unscaled time (0: at once).
//
// `onPageChanged(page)` fires whenever the current page is set: by a snap's choice, by
// GoToPage/NextPage/PreviousPage and by Layout (the count may have changed). The current page is
// the snap's target from the moment it is chosen.
class PagedScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    Ref<RectTransform> content;   // a child of the viewport; its children are the pages
    Ref<RectTransform> viewport;  // null: this object's own rectangle
    Axis axis = Axis::Horizontal;
    float snapTime = 0.25f;
    float swipeFraction = 0.2f;
    UiEvent<int> onPageChanged;

    // Lines the pages up and shows the current page (clamped to the new count) at once.
    void Layout();
    int pageCount() const;
    int currentPage() const { return page; }
    // Goes to `target`, clamped to the pages there are; with `animate` through a snap.
    void GoToPage(int target, bool animate = true);
    void NextPage() { GoToPage(page + 1); }
    void PreviousPage() { GoToPage(page - 1); }
    // Where the view is, in pages: 0 on the first page, 1.5 halfway between the second and third.
    float scrollPosition() const;
    bool isSnapping() const { return snapping; }
    bool isDragging() const { return dragging; }

    void Update() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* View() const;
    Vector2 PageSize() const;
    float PageLength() const;
    // Shows the view at `position` pages, clamped to the pages there are.
    void MoveTo(float position);
    void SetPage(int target);
    bool AlongAxis(const PointerEventData& eventData, const Vector2& screen, float& along) const;

    int page = 0;
    bool dragging = false;
    float pointerStart = 0;  // along the axis, in viewport space
    float positionStart = 0;
    int pageStart = 0;
    bool snapping = false;
    float snapFrom = 0;
    float snapElapsed = 0;
};

}  // namespace engine
