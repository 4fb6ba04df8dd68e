/*
 * Chooses a body tier from a figure's target scale, applies it, and loads the tier table from
 * JSON. SetLevelUp gets the tier from TierFor, stops if nothing changes, and otherwise writes the
 * row's scale, model and skin to the player and copies model and skin to the game manager. The
 * checks in FromJson make each row's lv its index, which is why a tier can be used to look up its
 * row.
 */
#include "gameplay/DataMuscleSetting.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"

namespace game {

// An empty table gives a shared default row. Otherwise a bad index is logged and clamped: with
// five rows, 7 becomes 4 and -2 becomes 0.
const MuscleUpSize& DataMuscleSetting::GetMuscleUpSize(int index) const {
    static const MuscleUpSize slim{};
    if (muscleUpSizes.empty()) return slim;
    const int last = Count() - 1;
    if (index < 0 || index > last) {
        engine::Debug::LogWarning(fmt::format("Growth tier {} is outside 0..{}", index, last));
        index = std::clamp(index, 0, last);
    }
    return muscleUpSizes[static_cast<std::size_t>(index)];
}

// Thresholds rise from row to row, so the last one passed wins. With sizeMax 1, 2 and 3, a scale
// of 2.5 gives tier 1. The comparison is strict, so a scale of exactly 1 passes none and gives -1.
int DataMuscleSetting::TierFor(float scaleTargetX) const {
    int tier = -1;
    for (const MuscleUpSize& row : muscleUpSizes)
        if (scaleTargetX > row.sizeMax) tier = row.lv;
    return tier;
}

void DataMuscleSetting::SetLevelUp(Player& player) const {
    const int tier = TierFor(player.GetScaleTarget());
    // Below the first threshold the figure keeps its present body. The second test keeps repeated
    // calls within one tier from setting the model and playing the effect again.
    if (tier == -1 || tier == player.indexMuscleTarget) return;
    player.indexMuscleTarget = tier;
    const MuscleUpSize& row = GetMuscleUpSize(tier);
    player.SetScaleTarget(engine::Vector3::one() * row.sizeTarget);
    player.SetModel(row.modelIndex, true);
    player.ChangeSkin(row.skinUp);
    player.idSkinNoob = row.indexSkin;
    if (GameManager* manager = GameManager::Instance) {
        manager->skinLifting = row.skinUp;
        manager->idModel = row.modelIndex;
        if (UiController* screens = manager->UiController.get()) screens->OpenFxPhao();
    }
}

std::shared_ptr<DataMuscleSetting> DataMuscleSetting::FromJson(const engine::Json& json, std::string& error) {
    // Anything but an object is mapped to end(), so a single check below covers both a wrong root
    // and an absent member.
    const auto rows = json.is_object() ? json.find("muscleUpSizes") : json.end();
    if (rows == json.end() || !rows->is_array()) {
        error = "body tiers: \"muscleUpSizes\" must be an array";
        return nullptr;
    }
    auto data = std::make_shared<DataMuscleSetting>();
    for (const engine::Json& row : *rows) {
        MuscleUpSize tier;
        // The fallback of -1 can never equal a row index, so a row without lv is refused below.
        tier.lv = engine::ReadInt(row, "lv", -1);
        tier.sizeMax = engine::ReadFloat(row, "sizeMax", 0.0f);
        tier.sizeTarget = engine::ReadFloat(row, "sizeTarget", 1.0f);
        tier.modelIndex = engine::ReadInt(row, "modelIndex", 0);
        tier.indexSkin = engine::ReadInt(row, "indexSkin", 15);
        tier.skinUp.name = engine::ReadString(row, "skinUp", "");
        const int index = data->Count();
        if (tier.lv != index) {
            error = fmt::format("body tiers: row {} has lv {}; lv must equal the row's index", index, tier.lv);
            return nullptr;
        }
        if (tier.modelIndex < 0 || tier.modelIndex > 3) {
            error = fmt::format("body tiers: row {} has model {}; models are 0 to 3", index, tier.modelIndex);
            return nullptr;
        }
        // Equal thresholds are refused too: both rows would be passed at the same scale, and
        // TierFor could never return the earlier one.
        if (index > 0 && tier.sizeMax <= data->muscleUpSizes.back().sizeMax) {
            error = fmt::format("body tiers: row {} does not grow past the row before", index);
            return nullptr;
        }
        data->muscleUpSizes.push_back(std::move(tier));
    }
    return data;
}

}  // namespace game
