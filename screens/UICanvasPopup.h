#pragma once
#include "engine/core/Ref.h"
#include "screens/UICanvas.h"

namespace engine {
class Button;
}

namespace game {

// A popup that closes when its full-screen background is tapped.
class UICanvasPopup : public UICanvas {
public:
    engine::Ref<engine::Button> btnBG;

    // Binds the background to OnClickBG.
    void Awake() override;
    // Closes the popup, as Show(false, true).
    void OnClickBG();
};

}  // namespace game
