#pragma once
#include <array>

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
    void SyncSelf() const;
    Vector2 Size() const;
    Vector2 AnchorReference() const;
    bool IsScreenRoot() const;
    template <class F>
    void ChangeLayout(F&& change);

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 delta{100, 100};
    mutable Vector2 anchored;
    mutable Vector2 lastLocal;  // the Transform's local x, y as of the last sync
    mutable bool synced = false;
};

}  // namespace engine
