#include "engine/ui/CanvasLayout.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 CanvasLayout::SizeOf(const Canvas& canvas) {
    return canvas.renderMode == RenderMode::ScreenSpaceOverlay ? canvas.screenSize() : Vector2{};
}

void CanvasLayout::Update() {
    if (MayHaveChanged()) {
        Walk();
    } else {
        TakeInMoves();
        for (const SeenRoot& root : seen)
            if (root.mode == RenderMode::ScreenSpaceOverlay && root.rect) root.rect->Sync();
    }
    Transform::ClearWatchedMoves();
}

// With the trees as the last walk saw them, a rectangle moved directly is all there is to take
// in: its children keep their places under it, and those of the others still hold. Only those
// the walks reach are synced, as a walk would.
void CanvasLayout::TakeInMoves() {
    for (Transform* moved : Transform::watchedMoves())
        if (const RectTransform* rect = moved->GetComponent<RectTransform>(); rect && rect->InLatestPass())
            rect->SyncSelf();
}

bool CanvasLayout::MayHaveChanged() const {
    if (!walked || RectTransform::PassLeftUnsettled()) return true;
    if (Runtime::Get().treeChanges() != seenTree) return true;
    for (const SeenRoot& root : seen) {  // their fields are set without telling anyone
        if (root.canvas->renderMode != root.mode) return true;
        const Vector2 size = SizeOf(*root.canvas);
        if (size.x != root.size.x || size.y != root.size.y) return true;
    }
    return false;
}

void CanvasLayout::Walk() {
    drawList.Rebuild();
    seen.clear();
    for (Canvas* canvas : drawList.sortingRoots())
        if (canvas->isRootCanvas())
            seen.push_back({canvas, canvas->GetComponent<RectTransform>(), canvas->renderMode, SizeOf(*canvas)});
    seenTree = Runtime::Get().treeChanges();
    walked = true;
}

}  // namespace engine
