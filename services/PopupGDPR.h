#pragma once
#include "screens/UICanvas.h"

namespace game {

// The consent popup of the very first start: shown once per installation ("showGDPR"), it
// records whether the player agreed to personalised advertising ("agreeGDPR": 1 agree, 2 refuse).
// It counts as shown once answered. Closing it runs its close action, which continues the start-up.
class PopupGDPR : public UICanvas {
public:
    // True when the popup was answered before; otherwise shows it and returns false.
    bool IsChecked();
    void OnClickAgree();
    void OnClikNoAgree();

private:
    void Answer(int consent);
};

}  // namespace game
