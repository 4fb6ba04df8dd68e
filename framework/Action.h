#pragma once
#include "engine/core/Event.h"

namespace game {

// The game's multicast callback (a currency change, a state's entry and exit).
template <class... Args>
using Action = engine::Event<Args...>;

}  // namespace game
