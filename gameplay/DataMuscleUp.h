#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/ui/Sprite.h"

namespace game {

// The weights, in buying order; a weight is addressed by its list index everywhere (the saved
// "IdItemWeight" and "IdItemWeightUse" are such indexes). Designer data (content/data/weights.json).
class DataMuscleUp {
public:
    // The largest gain a lift may bring: the body's growth reads the gain as a float, which holds
    // whole numbers exactly up to 2^24. Prices stay big numbers throughout and have no such bound.
    static constexpr std::uint32_t kMaxGain = 1u << 24;

    // The bots of a matching hold weights up to row 52, so a table needs at least 53 rows.
    static constexpr int kMinWeights = 53;

    struct ItemWeight {
        int id = 0;                  // the record's index in the list (not read by the game)
        std::string item;            // template path of the weight held in the hands
        engine::Sprite icon;         // the weight's icon in the buy panel and shops
        std::string nameItem;        // shown upper-cased
        std::string numberMuscleUp;  // big number: muscle gained per lift with this weight
        std::string moneyBuy;        // big number: the weight's price
        float sizeBalloon = 1.0f;    // pump power of an opponent holding this weight
    };

    std::vector<ItemWeight> itemWeights;
    std::vector<engine::Sprite> sprites;  // not read by the game

    // Weight `index`; an index outside the list is logged and read as the nearest weight (a
    // blank weight when the list is empty), so a damaged save cannot read past the table.
    const ItemWeight& GetItemWeight(int index) const;
    int Count() const { return static_cast<int>(itemWeights.size()); }

    // {"itemWeights": [{"item": "Weights/Weight00", "icon": "icon_weight_00", "nameItem": "Pink Dumbbell",
    //   "numberMuscleUp": "1", "moneyBuy": "0", "sizeBalloon": 1.0}, ...], "sprites": ["..."]}
    // `id` is the list index. Null with `error` set when the table is missing or shorter than
    // kMinWeights, a number is not a decimal digit text or a gain is above kMaxGain.
    static std::shared_ptr<DataMuscleUp> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace game
