#include "engine/ui/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {
void ApplyGroups(UiNode& node, const GameObject& object) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups) {
            node.alpha = 1;
            node.blocksRaycasts = node.interactable = true;
        }
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.interactable = node.interactable && group->interactable;
    }
}

// What the groups above a sorting canvas make of it.
UiNode Inherited(const Canvas& canvas) {
    std::vector<const GameObject*> above;
    for (const Transform* t = canvas.transform()->parent(); t; t = t->parent()) above.push_back(t->gameObject());
    UiNode node;
    for (auto it = above.rbegin(); it != above.rend(); ++it) ApplyGroups(node, **it);
    node.canvas = const_cast<Canvas*>(&canvas);
    node.camera = canvas.eventCamera();
    return node;
}

// A nested canvas that sorts on its own is still hidden by a disabled canvas above it.
bool HiddenByCanvasAbove(const Canvas& canvas) {
    for (const Transform* t = canvas.transform()->parent(); t; t = t->parent())
        if (const Canvas* above = t->gameObject()->GetComponent<Canvas>(); above && !above->enabled()) return true;
    return false;
}

bool SeenThroughNoCamera(const UiNode& node) {
    return node.canvas->rootCanvas()->renderMode == RenderMode::WorldSpace && !node.camera;
}

Rect ScreenBounds() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

DrawList DrawList::Build() {
    struct Root {
        Canvas* canvas;
        std::size_t created;
    };
    std::vector<Root> roots;
    for (const auto& scene : Runtime::Get().scenes())
        for (const auto& object : scene->allObjects()) {
            if (!object || object->IsDestroyPending() || !object->activeInHierarchy()) continue;
            Canvas* canvas = object->GetComponent<Canvas>();
            if (!canvas || !canvas->enabled() || !canvas->isSortingRoot()) continue;
            if (!canvas->isRootCanvas() && HiddenByCanvasAbove(*canvas)) continue;
            roots.push_back({canvas, roots.size()});
        }
    auto key = [](const Root& root) {
        bool screen = root.canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        return std::tuple(screen, root.canvas->sortingOrder, root.created);
    };
    std::sort(roots.begin(), roots.end(), [&](const Root& a, const Root& b) { return key(a) < key(b); });
    DrawList drawList;
    for (const Root& root : roots) drawList.Walk(*root.canvas->gameObject(), Inherited(*root.canvas), true);
    return drawList;
}

void DrawList::Walk(GameObject& object, UiNode inherited, bool sortingRoot) {
    if (!object.activeSelf() || object.IsDestroyPending()) return;
    if (const Canvas* nested = sortingRoot ? nullptr : object.GetComponent<Canvas>()) {
        if (!nested->enabled() || nested->overrideSorting) return;  // hidden, or drawn in its own place
    }
    UiNode node = inherited;
    node.object = &object;
    ApplyGroups(node, object);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect) rect->Sync();
    list.push_back(node);
    UiNode below = node;
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled() && rect) {
        std::optional<Rect> area = ScreenArea(node);
        Rect masked = area ? *area : Rect();
        below.clip = node.clip ? node.clip->Intersect(masked) : masked;
    }
    const Transform& t = *object.transform();
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i)->gameObject(), below, false);
}

const UiNode* DrawList::Find(const GameObject& object) const {
    for (const UiNode& node : list)
        if (node.object == &object) return &node;
    return nullptr;
}

std::vector<RaycastResult> DrawList::RaycastAll(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    if (!ScreenBounds().Contains(screenPoint)) return hits;
    for (std::size_t i = list.size(); i-- > 0;) {
        const UiNode& node = list[i];
        if (node.alpha <= 0 || !node.blocksRaycasts || SeenThroughNoCamera(node)) continue;
        if (node.clip && !node.clip->Contains(screenPoint)) continue;
        for (Graphic* graphic : node.object->GetComponents<Graphic>()) {
            const RectTransform* rect = graphic->rectTransform();
            if (!graphic->enabled() || !graphic->raycastTarget || !rect) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, node.camera)) continue;
            hits.push_back(
                {node.object, graphic, node.canvas, node.canvas->sortingOrder, static_cast<int>(i), screenPoint});
            break;
        }
    }
    return hits;
}

std::optional<Rect> DrawList::ScreenArea(const UiNode& node) {
    const RectTransform* rect = node.object->GetComponent<RectTransform>();
    if (!rect || SeenThroughNoCamera(node)) return std::nullopt;
    return RectTransformUtility::ScreenRect(*rect, node.camera);
}

bool DrawList::IsShown(const UiNode& node) {
    if (node.alpha <= 0 || SeenThroughNoCamera(node)) return false;
    if (!node.object->GetComponent<RectTransform>()) return true;
    std::optional<Rect> area = ScreenArea(node);
    if (!area || area->area() <= 0 || !area->Overlaps(ScreenBounds())) return false;
    return !node.clip || area->Overlaps(*node.clip);
}

}  // namespace engine
