#pragma once
#include <string>

namespace game {

// A contestant's balloon size at the end of the pump phase.
struct SizeBalloon {
    float balloon = 0;
    std::string nameCharacter;
};

}  // namespace game
