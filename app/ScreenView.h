#pragma once
#include <vector>

#include "app/UiCommands.h"

namespace app {

class GameHost;

// What a person sees: the map, game state and wallet, then the visible screens with their
// numbered buttons. The front end draws it again whenever it changes.
std::vector<ListingLine> ScreenView(GameHost& host);

}  // namespace app
