#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI object, laid out in its parent's rectangle: anchors (fractions of the
// parent's size), a pivot (fraction of its own size), the pivot's offset from the anchor point
// and the size beyond the anchors' spread. A root screen-space canvas's rectangle is the screen.
//
// The object's Transform stays the one truth for position: its local x and y are the parent's
// anchor point plus the anchored position. A write to either side is seen by the other; when a
// parent's size or the anchors change, the anchored position is kept and the local position moves.
// Local scale and rotation are the Transform's. Later siblings draw on top.
class RectTransform : public Component {
public:
    // The object's rectangle, added when it has none.
    static RectTransform* Of(GameObject& object);

    Vector2 anchorMin() const { return minAnchor; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return maxAnchor; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const { return pivotPoint; }
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector2 sizeDelta() const { return delta; }
    void SetSizeDelta(const Vector2& value);

    // The rectangle in its own local space, the pivot at the origin.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right. On a screen-space
    // canvas world units are screen pixels.
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it, or null.
    Canvas* canvas() const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Vector3 localScale() const;
    void SetLocalScale(const Vector3& value);
    Quaternion localRotation() const;
    void SetLocalRotation(const Quaternion& value);

    // Brings the Transform's local position and the anchored position into agreement (a root
    // canvas is put on the screen), for this rectangle and those above it; done on every read of
    // the layout and each frame.
    void Sync() const;
    // The same for this rectangle and every rectangle below it.
    void SyncTree() const;

private:
    friend class DrawList;
    friend class CanvasLayout;

    // What a sync needs of the rectangles above: whether this one is a root screen canvas, the
    // parent's rectangle (null for none) and its size.
    struct Frame {
        bool screenRoot = false;
        const RectTransform* parent = nullptr;
        Vector2 parentSize;
    };
    // A walk down the canvas trees (DrawList) syncs each rectangle in a pass, handing each its
    // frame worked out from the one above, so that a tree is laid out in one visit per rectangle.
    // Within a pass a rectangle's first sync takes in a position set directly and its second
    // puts it where its anchors say; later ones change nothing, and are skipped.
    static void BeginPass();
    static void EndPass();
    // The frame of a rectangle under `parent` (null: none) of the given size, below a canvas.
    static Frame FrameBelow(const RectTransform* parent, const Vector2& parentSize);
    // This rectangle's own frame, looked up the tree.
    Frame FrameNow() const;
    Vector2 SizeIn(const Frame& frame) const;
    // One sync of this rectangle in the pass, in `frame`; nothing once it has had both.
    void PassSync(const Frame& frame) const;
    // False once this rectangle has had both its syncs of the pass.
    bool NeedsPassSync() const;
    // Whether the latest pass reached this rectangle.
    bool InLatestPass() const { return passesBegun > 0 && lastPass == passesBegun; }
    // Whether a sync since the pass began left a rectangle that its next sync would move.
    static bool PassLeftUnsettled();

    void SyncSelf() const;
    void SyncIn(const Frame& frame) const;
    void SyncChainInPass() const;
    void CountPassSync() const;
    Vector2 Size() const;
    Vector2 AnchorReference(const Frame& frame) const;
    bool IsScreenRoot() const;
    template <class F>
    void ChangeLayout(F&& change);

    static inline std::uint64_t passNumber = 0;  // the pass under way; 0 outside one
    static inline std::uint64_t passesBegun = 0;
    static inline bool unsettled = false;

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 delta{100, 100};
    mutable Vector2 anchored;
    mutable Vector2 lastLocal;  // the Transform's local x, y as of the last sync
    mutable bool synced = false;
    mutable std::uint64_t lastPass = 0;  // the pass of the syncs counted below
    mutable int passSyncs = 0;
};

}  // namespace engine
