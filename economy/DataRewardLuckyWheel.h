#pragma once

namespace game {

// What a wheel slot pays. 1 and 3 are reserved; X5_GOLD is a kind the wheel does not pay.
enum class TypeGift { GOLD = 0, X5_GOLD = 2, HAT = 4, SKIN = 5, PET = 6 };

// One slot prize of the lucky wheel.
struct DataRewardLuckyWheel {
    TypeGift Type = TypeGift::GOLD;
    int IdType = 0;             // the cosmetic's id, for HAT, SKIN and PET
    int Amount = 0;             // the gold of a GOLD slot
    int NumberCoinReplace = 0;  // the gold paid instead of a cosmetic already owned
};

}  // namespace game
