#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"

namespace engine {

// Keeps every canvas's rectangles and transforms in step once a frame. The walk down the canvas
// trees runs only when something it depends on may have changed since the last one: the object
// trees, a root canvas's mode or size, or a rectangle the last walk left to be moved by its next
// sync; otherwise only the rectangles whose positions were set directly are synced. Root screen
// canvases are put back on the screen every frame, as the walk would (their own transform, or
// the one above, may have moved).
class CanvasLayout {
public:
    void Update();
    // Forgets what the last walk saw, so that the next Update walks.
    void Invalidate() { walked = false; }

private:
    struct SeenRoot {
        Canvas* canvas;
        const RectTransform* rect;
        RenderMode mode;
        Vector2 size;  // screen space: its size in its own units
    };

    bool MayHaveChanged() const;
    void Walk();
    void TakeInMoves();
    static Vector2 SizeOf(const Canvas& canvas);

    DrawList drawList;  // the last walk's, kept for its buffers
    std::vector<SeenRoot> seen;
    std::uint64_t seenTree = 0;
    bool walked = false;
};

}  // namespace engine
