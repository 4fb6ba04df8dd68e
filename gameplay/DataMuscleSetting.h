#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "gameplay/MuscleUpSize.h"

namespace game {

class Player;

// The gym body's growth tiers, in ascending order of size. Designer data
// (content/data/body_tiers.json).
class DataMuscleSetting {
public:
    std::vector<MuscleUpSize> muscleUpSizes;

    // Row `index`; outside the list it is logged and read as the nearest row (a slim tier when
    // the list is empty).
    const MuscleUpSize& GetMuscleUpSize(int index) const;
    int Count() const { return static_cast<int>(muscleUpSizes.size()); }

    // The tier the player's target scale has passed: the last row whose sizeMax it is strictly
    // greater than, or -1.
    int TierFor(float scaleTargetX) const;
    // Moves the player to the tier its target scale has reached, when that is a new one:
    // raises the target, changes model and skin, and sets off the fireworks.
    void SetLevelUp(Player& player) const;

    // {"muscleUpSizes": [{"lv": 0, "sizeMax": 1.6, "sizeTarget": 1.7, "modelIndex": 1, "indexSkin": 16,
    //   "skinUp": "skin_body_1"}, ...]}. Null with `error` set when the list is missing, a row's lv
    // is not its index, a model index is outside 0..3, or sizes do not ascend.
    static std::shared_ptr<DataMuscleSetting> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace game
