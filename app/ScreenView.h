#pragma once
#include <string>

namespace app {

class GameHost;

// What a person sees: the loaded scenes and, as the game grows, its screens. Drawn again
// whenever it changes.
std::string ScreenView(GameHost& host);

}  // namespace app
