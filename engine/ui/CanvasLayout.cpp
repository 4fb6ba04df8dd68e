#include "engine/ui/CanvasLayout.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 CanvasLayout::SizeOf(const Canvas& canvas) {
    return canvas.renderMode == RenderMode::ScreenSpaceOverlay ? canvas.screenSize() : Vector2{};
}

void CanvasLayout::Update() {
    if (MayHaveChanged()) return Walk();
    for (const SeenRoot& root : seen)
        if (root.mode == RenderMode::ScreenSpaceOverlay && root.rect) root.rect->Sync();
}

bool CanvasLayout::MayHaveChanged() const {
    if (!walked || RectTransform::PassLeftUnsettled()) return true;
    if (Runtime::Get().treeChanges() != seenTree || Transform::watchedMoves() != seenMoves) return true;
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
    seenMoves = Transform::watchedMoves();
    walked = true;
}

}  // namespace engine
