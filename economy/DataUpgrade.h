#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace game {

// The kind of an upgrade row; the number is also part of the row's advert placement.
enum class TypeItemUpgrade { LiftingSpeed = 0, XAir = 1, MaxSizeBalloon = 2, SpeedBalloon = 3, InComeMoney = 4 };

// One table upgrade: per level its price, the number shown and its effect value.
struct UpgradeItem {
    std::vector<std::string> priceBuy;  // big numbers; the count is the number of levels
    std::vector<float> valueShow;
    std::vector<float> value;

    // The effect at level `level` (the number of purchases): 1.0 at level 0, value[level - 1]
    // after; a level past the table reads its last value.
    float ValueAtLevel(int level) const;
};

// The upgrade table: row 0 LiftingSpeed (lift intervals in seconds), row 1 XAir (muscle
// multipliers), row 2 MaxSizeBalloon. Designer data (content/data/upgrades.json).
class DataUpgrade {
public:
    std::vector<UpgradeItem> upgradeItems;

    // Rows 0, 1, 2; a missing row is logged and reads as an empty one.
    const UpgradeItem& GetLiftingSpeed() const { return Row(0); }
    const UpgradeItem& GetXAir() const { return Row(1); }
    const UpgradeItem& GetMaxsizeBalloon() const { return Row(2); }
    int GetCountLiftingSpeed() const { return Levels(0); }
    int GetCountXAir() const { return Levels(1); }
    int GetCountMaxSizeBalloon() const { return Levels(2); }

    // {"upgradeItems": [{"priceBuy": ["100", ...], "valueShow": [...], "value": [...]}, x3]}.
    // Null with `error` set unless there are three rows, each with decimal prices and as many
    // values as prices, and row 0 with at least 51 values (bots draw their pace from them).
    static std::shared_ptr<DataUpgrade> FromJson(const engine::Json& json, std::string& error);
    // Whether `text` has the form of every upgrade price: a non-negative decimal integer.
    static bool IsPrice(std::string_view text);

private:
    const UpgradeItem& Row(int index) const;
    int Levels(int index) const { return static_cast<int>(Row(index).priceBuy.size()); }
};

}  // namespace game
