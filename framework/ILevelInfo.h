#pragma once
#include "framework/GameTypes.h"

namespace game {

// What the rest of the game reads of the level record.
class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual LevelType GetLevelType() const = 0;  // the type of the next level
    virtual int DisplayLevel() const = 0;        // the level number shown to the player
    virtual int GetCurrentLevel() const = 0;     // the current level of the next level's type
};

}  // namespace game
