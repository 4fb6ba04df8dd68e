#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and gates everything on its object and below. Alpha 0 hides the elements (they are
// neither shown nor hit); blocksRaycasts false lets taps through to what lies beneath;
// interactable false makes the selectables below ignore input.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // the groups above this one no longer apply below it
};

}  // namespace engine
