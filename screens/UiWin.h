#pragma once
#include "screens/UICanvas.h"

namespace game {

// The win screen. LATER(endgame): its payouts come with the end-of-level screens; until then it
// opens and closes.
class UiWin : public UICanvas {
public:
    // Prepares the screen once it is shown; `gold` is not used.
    virtual void Init(int gold);
};

}  // namespace game
