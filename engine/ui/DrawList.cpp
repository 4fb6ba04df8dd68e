/*
 * Flattens the canvas trees of the loaded scenes into one back-to-front list of nodes and answers
 * hit and visibility queries from it. Rebuild picks the canvases that sort on their own, orders
 * them and walks each tree depth first. The walk hands group, mask and layout results down from
 * parent to child, so a node is complete when it is appended. Raycasts read the list from its end,
 * because the last node is drawn on top. The list does not notice later changes, so Rebuild has to
 * run before a query that must see them.
 */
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
    for (const auto& component : object.components()) {
        const CanvasGroup* group = component ? component->As<CanvasGroup>() : nullptr;
        if (!group || group->IsDestroyPending() || !group->enabled()) continue;
        // The reset comes before this group's own values, so those still count: 0.5 from above and
        // 0.8 here give 0.4, or 0.8 when the group ignores its parents.
        if (group->ignoreParentGroups) {
            node.alpha = 1;
            node.blocksRaycasts = node.interactable = true;
        }
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.interactable = node.interactable && group->interactable;
    }
}

// The groups on `t` and above it, the topmost first.
void ApplyGroupsDownTo(UiNode& node, const Transform* t) {
    if (!t) return;
    // Recursing before applying puts the topmost group first, as ignoreParentGroups has to wipe
    // what came from above and nothing from below.
    ApplyGroupsDownTo(node, t->parent());
    ApplyGroups(node, *t->gameObject());
}

// What the groups above a sorting canvas make of it.
UiNode Inherited(const Canvas& canvas) {
    UiNode node;
    // Starts at the parent because Walk applies the groups on the canvas's own object; counting
    // them here too would square their alpha, 0.5 becoming 0.25. No clip is set, so masks above a
    // sorting canvas do not cut it.
    ApplyGroupsDownTo(node, canvas.transform()->parent());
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
    DrawList drawList;
    drawList.Rebuild();
    return drawList;
}

const std::vector<GameObject*>& DrawList::CanvasObjects() {
    const Runtime& runtime = Runtime::Get();
    // `scanned` tells the first call from a cached one, since scannedAt starts at 0 and the change
    // count could be 0 as well. The cache says only which objects have a canvas; whether it is
    // active and enabled is checked again in each Rebuild.
    if (scanned && scannedAt == runtime.structureChanges()) return canvasObjects;
    canvasObjects.clear();
    for (const auto& scene : runtime.scenes())
        for (const auto& object : scene->allObjects())
            if (object && object->GetComponent<Canvas>()) canvasObjects.push_back(object.get());
    scannedAt = runtime.structureChanges();
    scanned = true;
    return canvasObjects;
}

void DrawList::Rebuild() {
    found.clear();
    for (GameObject* object : CanvasObjects()) {
        if (object->IsDestroyPending() || !object->activeInHierarchy()) continue;
        Canvas* canvas = object->GetComponent<Canvas>();
        if (!canvas || !canvas->enabled() || !canvas->isSortingRoot()) continue;
        if (!canvas->isRootCanvas() && HiddenByCanvasAbove(*canvas)) continue;
        // The index records the place in scene and creation order before the sort shuffles it.
        found.push_back({canvas, found.size()});
    }
    // False sorts before true, so overlay canvases come last and end up on top: an overlay of
    // order 0 still covers a world-space canvas of order 5. `created` makes every key unique, so
    // std::sort, which is not stable, still gives equal orders a fixed sequence.
    auto key = [](const Root& root) {
        bool screen = root.canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        return std::tuple(screen, root.canvas->sortingOrder, root.created);
    };
    std::sort(found.begin(), found.end(), [&](const Root& a, const Root& b) { return key(a) < key(b); });
    list.clear();
    roots.clear();
    // A guard object, so that EndPass runs however the function is left, an exception in Walk
    // included.
    struct Pass {
        Pass() { RectTransform::BeginPass(); }
        ~Pass() { RectTransform::EndPass(); }
    } pass;
    for (const Root& root : found) {
        roots.push_back(root.canvas);
        Walk(*root.canvas->gameObject(), Inherited(*root.canvas), nullptr);
    }
}

// As a Sync of the rectangle would, but with the frames the walk worked out on its way down.
void DrawList::SyncInWalk(const RectTransform& rect, const Above* above, Above& here) {
    here.rect = &rect;
    if (!above) {  // a sorting root: whatever lies above it is looked up
        rect.Sync();
        here.frame = rect.FrameNow();
        here.sortingRoot = true;
    } else {
        // A rectangle's sync syncs those above it first; below a sorting root, all but the
        // parent have had both their syncs by now.
        if (const RectTransform* parent = above->rect; parent && parent->NeedsPassSync()) {
            if (above->sortingRoot) parent->Sync();
            else parent->PassSync(above->frame);
        }
        here.frame = RectTransform::FrameBelow(above->rect, above->size);
        rect.PassSync(here.frame);
    }
    // The children's frames are worked out from this size, so it must be set before Walk goes down
    // to them.
    here.size = rect.SizeIn(here.frame);
}

void DrawList::Walk(GameObject& object, const UiNode& inherited, const Above* above) {
    if (!object.activeSelf() || object.IsDestroyPending()) return;
    // At a sorting root `above` is null and the test is skipped: such a canvas may itself have
    // overrideSorting and would otherwise drop out of its own walk.
    if (const Canvas* nested = above ? object.GetComponent<Canvas>() : nullptr) {
        if (!nested->enabled() || nested->overrideSorting) return;  // hidden, or drawn in its own place
    }
    UiNode node = inherited;
    node.object = &object;
    ApplyGroups(node, object);
    Above here;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect) SyncInWalk(*rect, above, here);
    list.push_back(node);
    // A copy, since a mask clips what lies below its object and not the object itself.
    UiNode below = node;
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled() && rect) {
        std::optional<Rect> area = ScreenArea(node);
        // Without a screen area the clip becomes a default Rect, not an absent one, which would
        // leave the children unclipped.
        Rect masked = area ? *area : Rect();
        below.clip = node.clip ? node.clip->Intersect(masked) : masked;
    }
    const Transform& t = *object.transform();
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i)->gameObject(), below, &here);
}

const UiNode* DrawList::Find(const GameObject& object) const {
    for (const UiNode& node : list)
        if (node.object == &object) return &node;
    return nullptr;
}

template <class Hit>
void DrawList::Raycast(const Vector2& screenPoint, Hit&& hit) const {
    if (!ScreenBounds().Contains(screenPoint)) return;
    // Testing before decrementing runs the unsigned index from size - 1 down to 0 and skips an
    // empty list.
    for (std::size_t i = list.size(); i-- > 0;) {
        const UiNode& node = list[i];
        // `interactable` is not tested: an element whose group turns it off is still reported as
        // hit.
        if (node.alpha <= 0 || !node.blocksRaycasts || SeenThroughNoCamera(node)) continue;
        if (node.clip && !node.clip->Contains(screenPoint)) continue;
        for (const auto& component : node.object->components()) {
            Graphic* graphic = component ? component->As<Graphic>() : nullptr;
            if (!graphic || graphic->IsDestroyPending()) continue;
            const RectTransform* rect = graphic->rectTransform();
            if (!graphic->enabled() || !graphic->raycastTarget || !rect) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, node.camera)) continue;
            hit(RaycastResult{node.object, graphic, node.canvas, node.canvas->sortingOrder, static_cast<int>(i),
                              screenPoint});
            // One hit per object, however many of its graphics qualify.
            break;
        }
    }
}

std::vector<RaycastResult> DrawList::RaycastAll(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    Raycast(screenPoint, [&](RaycastResult&& result) { hits.push_back(std::move(result)); });
    return hits;
}

std::optional<RaycastResult> DrawList::RaycastTop(const Vector2& screenPoint) const {
    // Every element is still tested: a test syncs the rectangle, as a full raycast would.
    std::optional<RaycastResult> top;
    Raycast(screenPoint, [&](RaycastResult&& result) {
        if (!top) top = std::move(result);
    });
    return top;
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
    // Reaching the screen with a part of the area is enough.
    if (!area || area->area() <= 0 || !area->Overlaps(ScreenBounds())) return false;
    return !node.clip || area->Overlaps(*node.clip);
}

}  // namespace engine
