/*
 * Decides whether a tap can reach an object and words the reason when it cannot. Evaluate runs its
 * tests in a fixed order and stops at the first that fails: the object is in the draw list, it is
 * shown, its control accepts input. Only then does it try points on the rectangle, raycasting each
 * through the same draw list and asking who would take the press. The helpers return a reason or
 * nothing, and later steps rely on what earlier ones have established.
 */
#include "engine/ui/TapCheck.h"

#include <array>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
std::string Quote(const GameObject& object) { return "'" + object.name + "'"; }

// The nearest object, from `from` up, with a component that `match` accepts.
template <class T, class Match>
const GameObject* Nearest(const GameObject& from, Match&& match) {
    // Disabled components are passed over, so a message does not blame a group or mask that is
    // switched off.
    for (const Transform* t = from.transform(); t; t = t->parent())
        for (const T* component : t->gameObject()->template GetComponents<T>())
            if (component->enabled() && match(*component)) return t->gameObject();
    return nullptr;
}

// Why an object the draw list does not hold is not drawn.
std::string WhyNotDrawn(const GameObject& target) {
    // The first cause that applies is reported, so the order of these tests decides the message.
    if (target.IsDestroyPending()) return "is destroyed";
    const GameObject* inactive = nullptr;  // the highest one: closing a screen hides everything on it
    // There is no early exit: a higher inactive ancestor overwrites a lower one, so when a button
    // and its screen are both inactive the screen is named.
    for (const Transform* t = target.transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) inactive = t->gameObject();
    if (inactive) return inactive == &target ? "is inactive" : "is hidden: " + Quote(*inactive) + " is inactive";
    if (!Canvas::Above(target)) return "is not on a canvas";
    for (const Transform* t = target.transform(); t; t = t->parent())
        if (const Canvas* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && !canvas->enabled())
            return "is hidden: the canvas of " + Quote(*t->gameObject()) + " is disabled";
    return "is not drawn";
}

// Why a drawn object is not shown, or nothing when it is.
std::optional<std::string> WhyNotShown(const UiNode& node, const std::optional<Rect>& area) {
    if (node.alpha <= 0) {
        const GameObject* faded = Nearest<CanvasGroup>(*node.object, [](const CanvasGroup& g) { return g.alpha <= 0; });
        // If no single enabled group has alpha 0, the object itself is named.
        return "is hidden: the canvas group of " + Quote(faded ? *faded : *node.object) + " has alpha 0";
    }
    if (!node.object->GetComponent<RectTransform>()) return "has no rectangle";
    // An empty area has two causes, told apart by whether the node has a camera.
    if (!area) return node.camera ? "is behind the camera" : "is hidden: no camera shows its canvas";
    if (area->area() <= 0) return "is hidden: it has no size on screen";
    if (!area->Overlaps({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}))
        return "is off screen";
    if (node.clip && !area->Overlaps(*node.clip)) {
        // The search starts at the parent, so a mask on the object itself is not named. Without a
        // parent, or without an enabled mask above, the message falls back to the object.
        const GameObject* mask =
            node.object->transform()->parent()
                ? Nearest<Mask>(*node.object->transform()->parent()->gameObject(), [](const Mask&) { return true; })
                : nullptr;
        return "is hidden: outside the mask of " + Quote(mask ? *mask : *node.object);
    }
    return std::nullopt;
}

std::optional<std::string> WhyNotInteractable(const GameObject& target) {
    auto controls = target.GetComponents<Selectable>();
    // An object without a control has no flag to refuse input, so this test has no objection to
    // it.
    if (controls.empty()) return std::nullopt;
    const Selectable& control = *controls.front();
    if (!control.enabled()) return "is not interactable: its control is disabled";
    if (!control.interactable) return "is not interactable";
    if (control.IsInteractable()) return std::nullopt;
    // The control's own flag is set here, so IsInteractable must have stopped at a group. This
    // search takes the same path up and skips disabled groups too, so it finds that very group.
    const GameObject* group = Nearest<CanvasGroup>(target, [](const CanvasGroup& g) { return !g.interactable; });
    return "is not interactable: the canvas group of " + Quote(group ? *group : target) + " blocks input";
}

// The object a press on `top` goes to.
GameObject* PressTaker(GameObject* top) {
    // A press handler anywhere up the chain wins over a click handler, even a nearer one.
    GameObject* taker = ExecuteEvents::GetEventHandler<IPointerDownHandler>(top);
    return taker ? taker : ExecuteEvents::GetEventHandler<IPointerClickHandler>(top);
}

// Leaves point and cover at their defaults; Evaluate fills them in for a Covered result.
TapCheck Fail(TapCheck::Verdict verdict, const GameObject& target, const std::string& why) {
    TapCheck check;
    check.verdict = verdict;
    check.reason = Quote(target) + " " + why;
    return check;
}
}  // namespace

TapCheck TapCheck::Evaluate(const DrawList& drawList, const GameObject& target) {
    const UiNode* node = drawList.Find(target);
    if (!node) return Fail(Verdict::Hidden, target, WhyNotDrawn(target));
    std::optional<Rect> area = DrawList::ScreenArea(*node);
    // Passing this test guarantees a RectTransform and a screen area, both of which are
    // dereferenced below without another check.
    if (auto why = WhyNotShown(*node, area)) return Fail(Verdict::Hidden, target, *why);
    if (auto why = WhyNotInteractable(target)) return Fail(Verdict::NotInteractable, target, *why);

    // The part of the object's area that is on screen and inside its clip; probes outside it are
    // not tried.
    Rect open = area->Intersect({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    if (node->clip) open = open.Intersect(*node->clip);
    const RectTransform& rect = *target.GetComponent<RectTransform>();
    Rect local = rect.rect();
    // Fractions of the rectangle's width and height. The centre comes first and the first
    // reachable probe wins, so a tap lands off-centre only when the centre fails.
    constexpr std::array<Vector2, 9> kProbes = {{{0.5f, 0.5f},
                                                 {0.25f, 0.5f},
                                                 {0.75f, 0.5f},
                                                 {0.5f, 0.25f},
                                                 {0.5f, 0.75f},
                                                 {0.25f, 0.25f},
                                                 {0.75f, 0.25f},
                                                 {0.25f, 0.75f},
                                                 {0.75f, 0.75f}}};
    std::optional<TapCheck> firstMiss;
    for (const Vector2& probe : kProbes) {
        // For a local rectangle at (-100, -50) sized 200 by 100, probe (0.25, 0.5) is the local
        // point (-50, 0). Going through the transform makes the probe follow the object's rotation
        // and scale. Without a camera, world coordinates are used as screen pixels.
        Vector3 world =
            rect.transform()->TransformPoint({local.x + probe.x * local.width, local.y + probe.y * local.height, 0});
        Vector3 onScreen = node->camera ? node->camera->WorldToScreenPoint(world) : world;
        Vector2 point{onScreen.x, onScreen.y};
        if (!open.Contains(point)) continue;
        auto hits = drawList.RaycastAll(point);
        GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
        GameObject* taker = PressTaker(top);
        // A taker must be the target itself, so a child button that handles the press counts as a
        // cover of its parent. With no taker, a hit on the target or its descendants is enough.
        bool reached = taker ? taker == &target : top && top->transform()->IsChildOf(target.transform());
        if (reached) {
            TapCheck check;
            check.verdict = Verdict::Reachable;
            check.point = point;
            return check;
        }
        // Only the first miss is kept for the report, but the remaining probes still run because
        // one of them may reach the target.
        if (firstMiss) continue;
        GameObject* cover = taker ? taker : top;
        firstMiss = Fail(Verdict::Covered, target,
                         cover ? "is covered by " + Quote(*cover) : "takes no taps: nothing there is a raycast target");
        firstMiss->point = point;
        firstMiss->cover = cover;
    }
    // No recorded miss means that every probe fell outside the open part, so nothing was raycast
    // at all.
    return firstMiss ? *firstMiss : Fail(Verdict::Hidden, target, "is hidden: too little of it is on screen");
}

}  // namespace engine
