#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The tutorial's hints. LATER(tutorial): its steps come with the tutorial itself; until then it
// holds the step objects that the registry switches.
class Tutorial : public engine::Component {
public:
    // The step objects of tap to lift, sell, buy and tap to pump.
    std::vector<engine::Ref<engine::GameObject>> tutAction;

    // Stops the upgrade hint.
    void StopTutUpgrade();
};

}  // namespace game
