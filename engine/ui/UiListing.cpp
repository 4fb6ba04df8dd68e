/*
 * Lists the texts and controls that are on screen at the moment of the call. Visible builds a
 * fresh draw list, walks its nodes in order, drops those outside the root or not shown, and makes
 * an element from each matching component. Element fills in what the kinds share; the caller then
 * adds the text and, for controls, whether input is accepted and whether a tap would arrive, which
 * TapCheck decides on the same draw list.
 */
#include "engine/ui/UiListing.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TapCheck.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    // Each ancestor's name goes in front, so the root ends up first, as in "Canvas/Menu/Play".
    for (const Transform* t = object.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

// The plain text of the first enabled text on the object or below it.
std::string LabelOf(const GameObject& object) {
    // Disabled texts are passed over; without an enabled one the label is empty.
    for (const Text* text : object.GetComponentsInChildren<Text>())
        if (text->enabled()) return text->PlainText();
    return "";
}

UiElement Element(UiElementKind kind, const UiNode& node, const Rect& area) {
    UiElement element;
    element.kind = kind;
    element.object = node.object;
    element.name = node.object->name;
    element.path = PathOf(*node.object);
    element.screenRect = area;
    element.sortingOrder = node.canvas->sortingOrder;
    return element;
}
}  // namespace

std::vector<UiElement> UiListing::Visible(const GameObject* root) {
    DrawList drawList = DrawList::Build();
    std::vector<UiElement> elements;
    for (const UiNode& node : drawList.nodes()) {
        if (root && !node.object->transform()->IsChildOf(root->transform())) continue;
        if (!DrawList::IsShown(node)) continue;
        Rect area = DrawList::ScreenArea(node).value_or(Rect());
        for (const auto& component : node.object->components()) {
            if (!component) continue;
            // One object can yield several elements, one for each matching component. A disabled
            // text is left out, while a disabled button or field is still listed, with
            // interactable false.
            if (const auto* text = dynamic_cast<const Text*>(component.get()); text && text->enabled()) {
                UiElement element = Element(UiElementKind::Text, node, area);
                element.text = text->PlainText();
                elements.push_back(std::move(element));
            } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
                UiElement element = Element(UiElementKind::Button, node, area);
                element.text = LabelOf(*node.object);
                element.interactable = button->enabled() && button->IsInteractable();
                // Uses the whole draw list even when a root is given, so an object outside the
                // root can still make this button unreachable.
                element.reachable = TapCheck::Evaluate(drawList, *node.object).reachable();
                elements.push_back(std::move(element));
            } else if (const auto* field = dynamic_cast<const InputField*>(component.get())) {
                UiElement element = Element(UiElementKind::InputField, node, area);
                element.text = field->text();
                element.interactable = field->enabled() && field->IsInteractable();
                element.reachable = TapCheck::Evaluate(drawList, *node.object).reachable();
                elements.push_back(std::move(element));
            }
        }
    }
    return elements;
}

}  // namespace engine
