#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/DataShop.h"
#include "engine/json/Json.h"
#include "framework/GameTypes.h"

namespace game {

class DataMuscleUp;
class PlayerDataManager;

// The shop's catalogue: per equipment kind its entries in display order. The weights' entries
// are not authored: they are built from the weights table (OnCLick), so the prices live in one
// table only. Designer data (content/data/shop.json).
class DataShopSkin {
public:
    std::map<TypeEquipment, std::vector<DataShop>> dataShop;
    std::shared_ptr<DataMuscleUp> dataTexture;  // the weights table

    // The kind's list. A kind the catalogue lacks is logged as
    // "Value of type {kind} has not been assigned to DataShopSkin" and gives an empty list.
    const std::vector<DataShop>& GetDataShop(TypeEquipment kind) const;
    // Rebuilds the weights' entries from `dataTexture`: entry i has id i, no unlock flags and
    // weight i's price.
    void OnCLick();
    // A cosmetic of `kind` to give away: a uniform pick among the entries the player does not own
    // and that are not kept for the wheel's spins (SPIN); -1 when there is none.
    int DrawGiftId(TypeEquipment kind, PlayerDataManager& data) const;

    // {"dataShop": {"Skin": [{"idSkin": 1, "typeUnlock": 8, "numberVideoUnlock": 1,
    //   "numberCoinUnlock": 0, "levelUnlock": 0, "numberMoneyUnlock": "0"}, ...], "Hat": [...]}}
    // Null with `error` set for an unknown kind, the weights' kind "Item" (built from the weights
    // table), an entry without a non-negative "idSkin", an id listed twice in one kind, unknown
    // unlock flags or a price that is not a decimal digit text.
    static std::shared_ptr<DataShopSkin> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace game
