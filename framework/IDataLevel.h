#pragma once
#include <memory>

#include "framework/ILevelInfo.h"
#include "framework/LevelConstraint.h"

namespace game {

// The level record as its owner drives it.
class IDataLevel : public ILevelInfo {
public:
    // The stored constraint; without one, logs an error and stores and returns an empty one.
    virtual LevelConstraint& GetLevelConstraint() = 0;
    virtual void SetLevelConstraint(std::shared_ptr<LevelConstraint> value) = 0;
    virtual void IncreaseLevel() = 0;  // after a win
    virtual void Save() = 0;
};

}  // namespace game
