#pragma once
#include <string>
#include <string_view>

namespace game {

// The wallet: gold, money, keys and gems, kept in the store through PlayerDataManager::Instance.
// Without the gateway, gets give 0 ("0" money) and adds do nothing, both logged. Amounts are not
// bounded and may be negative; a sum past the int's range stays at its end. Each change raises PlayerDataManager::actionUITop
// (keys only for exactly one); the trailing label names the change for analytics and is not used here.
class Profile {
public:
    int GetGold();
    int GetGem();
    int GetKey();
    std::string GetMoney();  // a big-number text

    void AddGold(int amount, std::string_view label = "");
    void AddGem(int amount, std::string_view label = "");
    void AddKey(int amount, std::string_view label = "");
    // Stores `total` (the new money, computed by the caller) unchanged.
    void AddMoney(std::string_view total, std::string_view label = "");

    // The text the currency bar's gem counter flashes for AddGem: "+5", "+0", "-5".
    static std::string GemFlashText(int amount);
};

}  // namespace game
