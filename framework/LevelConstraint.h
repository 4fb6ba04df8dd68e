#pragma once
#include <vector>

#include "framework/GameTypes.h"

namespace game {

// Where each level type's levels start among the build's scenes; set with the game manager's content.
class LevelConstraint {
public:
    std::vector<int> bonusStep{5};
    std::vector<int> startIndexes;  // per level type: build index of its first level, -1 for none
    int startIndex = -1;            // a cache

    // How many levels the type has before its current level starts again at 1; -1 for a type
    // without levels. A type that startIndexes lacks is logged and counts as one without levels.
    int GetLevelCount(LevelType levelType) const;
};

}  // namespace game
