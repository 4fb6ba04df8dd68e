/*
 * Keeps two records of a rectangle's position in agreement: the Transform's local position and the
 * anchored offset from a reference point in the parent. SyncIn does the work, telling from the
 * last synced position which side has changed, and the setters sync before their change so that a
 * direct write is not lost. What a sync needs from above travels in a Frame, either looked up by
 * FrameNow or handed in by a pass. Static pass numbers and a count in each rectangle limit the
 * syncs within a pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Vector2 Mul(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

RectTransform* RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return existing;
    return object.AddComponent<RectTransform>();
}

// Runs a change between two syncs of the whole subtree. The first stores directly written
// positions as anchored ones against the old reference points; the second moves the rectangles to
// the new points with those offsets kept. Children take part because this rectangle's size and
// pivot enter their reference points.
template <class F>
void RectTransform::ChangeLayout(F&& change) {
    SyncTree();  // take in any direct write of a position before the layout moves
    change();
    SyncTree();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    ChangeLayout([&] { minAnchor = value; });
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    ChangeLayout([&] { maxAnchor = value; });
}

void RectTransform::SetPivot(const Vector2& value) {
    ChangeLayout([&] { pivotPoint = value; });
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    ChangeLayout([&] { delta = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    SyncSelf();
    return anchored;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // Settles a pending direct write first. Otherwise the sync after the assignment would see a
    // changed local position and overwrite the new anchored value with it.
    SyncSelf();
    anchored = value;
    SyncSelf();
}

Rect RectTransform::rect() const {
    Vector2 size = Size();
    // The pivot is the local origin, so a 100 by 100 rectangle with pivot (0.5, 0.5) starts at
    // (-50, -50).
    Vector2 min = Mul(pivotPoint, size) * -1.0f;
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    Rect r = rect();
    const Transform& t = *transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

// Looks at the direct parent only. Under a plain object a rectangle counts as having no parent:
// its size is its delta and its reference point is the origin.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return Canvas::Above(*gameObject()); }

int RectTransform::GetSiblingIndex() const { return transform()->GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }
void RectTransform::SetAsLastSibling() { transform()->SetAsLastSibling(); }
void RectTransform::SetAsFirstSibling() { transform()->SetAsFirstSibling(); }
Vector3 RectTransform::localScale() const { return transform()->localScale(); }
void RectTransform::SetLocalScale(const Vector3& value) { transform()->SetLocalScale(value); }
Quaternion RectTransform::localRotation() const { return transform()->localRotation(); }
void RectTransform::SetLocalRotation(const Quaternion& value) { transform()->SetLocalRotation(value); }

// A nested canvas, or one in another render mode, is laid out by its anchors like any other
// rectangle.
bool RectTransform::IsScreenRoot() const {
    const Canvas* own = GetComponent<Canvas>();
    return own && own->renderMode == RenderMode::ScreenSpaceOverlay && own->isRootCanvas();
}

RectTransform::Frame RectTransform::FrameBelow(const RectTransform* parent, const Vector2& parentSize) {
    return {false, parent, parentSize};
}

RectTransform::Frame RectTransform::FrameNow() const {
    Frame frame;
    frame.screenRoot = IsScreenRoot();
    frame.parent = parentRect();
    // Size builds the parent's own frame in turn, so this climbs until it meets a screen root or a
    // rectangle without a parent.
    if (frame.parent && !frame.screenRoot) frame.parentSize = frame.parent->Size();
    return frame;
}

Vector2 RectTransform::SizeIn(const Frame& frame) const {
    if (frame.screenRoot) return GetComponent<Canvas>()->screenSize();
    // Anchors from 0 to 1 in a parent 400 wide with a delta of -20 give a width of 380; with equal
    // anchors the delta alone is the size.
    return frame.parent ? Mul(maxAnchor - minAnchor, frame.parentSize) + delta : delta;
}

Vector2 RectTransform::Size() const { return SizeIn(FrameNow()); }

// Finds the point, in the parent's local space, that anchored positions are measured from: the
// pivot's fraction of the way from the low to the high anchor. For a parent 400 wide with pivot
// 0.5, origin is -200, so anchors both at 1 give x 200.
Vector2 RectTransform::AnchorReference(const Frame& frame) const {
    if (!frame.parent) return {0, 0};
    const Vector2& parentSize = frame.parentSize;
    Vector2 origin = Mul(frame.parent->pivotPoint, parentSize) * -1.0f;
    Vector2 low = origin + Mul(minAnchor, parentSize);
    Vector2 high = origin + Mul(maxAnchor, parentSize);
    return low + Mul(high - low, pivotPoint);
}

void RectTransform::Sync() const {
    if (passNumber) return SyncChainInPass();
    // Ancestors go first because world-space results depend on their positions, not just on the
    // sizes and pivots that this rectangle's own sync reads.
    if (const RectTransform* parent = parentRect()) parent->Sync();
    SyncSelf();
}

void RectTransform::SyncSelf() const { SyncIn(FrameNow()); }

void RectTransform::SyncIn(const Frame& frame) const {
    Transform& t = *transform();
    t.WatchPosition();
    if (frame.screenRoot) {
        GetComponent<Canvas>()->PlaceOnScreen();
    } else {
        Vector3 local = t.localPosition();
        Vector2 current{local.x, local.y};
        Vector2 reference = AnchorReference(frame);
        // A local position that differs from the last synced one was written directly and wins;
        // otherwise the layout wins. With reference 200 and anchored 10, a write of 250 makes
        // anchored 50, while a reference that moves to 300 makes the local x 310.
        if (!synced || !Same(current, lastLocal)) {
            anchored = current - reference;  // the position was set directly (or before the rectangle came)
        } else if (Vector2 wanted = reference + anchored; !Same(wanted, current)) {
            t.SetLocalPosition({wanted.x, wanted.y, local.z});
        }
        Vector3 now = t.localPosition();
        // Adding the reference back to current - reference can round to a slightly different
        // value, so even a sync that has just taken in a write may leave a position that the next
        // one would move.
        if (passNumber && !Same(reference + anchored, {now.x, now.y})) unsettled = true;
    }
    Vector3 now = t.localPosition();
    // Read after any move made above, so the next sync does not take this one's own write for a
    // direct one.
    lastLocal = {now.x, now.y};
    synced = true;
}

void RectTransform::BeginPass() {
    // Numbers keep rising from pass to pass, so counts left in a rectangle by an earlier pass are
    // recognised as stale without visiting it.
    passNumber = ++passesBegun;
    unsettled = false;
}

void RectTransform::EndPass() { passNumber = 0; }

bool RectTransform::PassLeftUnsettled() { return unsettled; }

bool RectTransform::NeedsPassSync() const { return lastPass != passNumber || passSyncs < 2; }

void RectTransform::CountPassSync() const {
    if (lastPass != passNumber) {
        lastPass = passNumber;
        passSyncs = 0;
    }
    ++passSyncs;
}

void RectTransform::PassSync(const Frame& frame) const {
    if (!NeedsPassSync()) return;
    CountPassSync();
    SyncIn(frame);
}

// Sync within a pass: a rectangle synced twice has had every rectangle above it synced twice too.
void RectTransform::SyncChainInPass() const {
    if (!NeedsPassSync()) return;
    if (const RectTransform* parent = parentRect()) parent->SyncChainInPass();
    PassSync(FrameNow());
}

// Works from the top down through direct children that have a rectangle. A plain object ends its
// branch, in line with parentRect, which gives a rectangle below it no parent to follow.
void RectTransform::SyncTree() const {
    SyncSelf();
    const Transform& t = *transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (const auto* child = t.GetChild(i)->gameObject()->GetComponent<RectTransform>()) child->SyncTree();
}

}  // namespace engine
