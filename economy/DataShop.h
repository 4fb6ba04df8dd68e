#pragma once
#include <string>

#include "economy/TypeUnlockSkin.h"

namespace game {

// One catalogue entry of the shop (and of the pet and wing collection).
struct DataShop {
    int idSkin = 0;  // the cosmetic's id, or the weight's index in the weights table
    TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
    int numberVideoUnlock = 0;  // authored, not read by the shop
    int numberCoinUnlock = 0;   // authored, not read by the shop
    int levelUnlock = 0;        // authored, not read by the shop
    std::string numberMoneyUnlock = "0";  // big number: a weight's price
};

}  // namespace game
