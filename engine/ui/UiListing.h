#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class UiElementKind { Text, Button, InputField };

// One element a person would see, as the front ends print it.
struct UiElement {
    UiElementKind kind = UiElementKind::Text;
    Ref<GameObject> object;
    std::string name;           // the object's name
    std::string path;           // names from the scene root down to it, joined by '/'
    std::string text;           // a text's plain text; a button's label (its first text below it); a field's text
    bool interactable = false;  // buttons and fields: takes input
    bool reachable = false;     // buttons and fields: a tap on it would reach it now
    Rect screenRect;            // screen pixels, from the bottom-left
    int sortingOrder = 0;       // of its canvas
};

// The shown texts, buttons and input fields of the UI, in draw order (back to front).
class UiListing {
public:
    // Of every canvas; or only those on `root` and below it.
    static std::vector<UiElement> Visible(const GameObject* root = nullptr);
};

}  // namespace engine
