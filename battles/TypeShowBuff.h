#pragma once
#include <string_view>

namespace game {

// The battle boosts: three pump boosts, five race boosts and none. The boost picker, the race HUD,
// the lose screen's revive and the game manager's revive boost share it.
enum class TypeShowBuff {
    X2_Balloon = 0,      // a second balloon
    X2_SizeBalloon = 1,  // the balloon's pressure limit doubles
    Shield_Balloon = 2,  // the balloon cannot pop
    Slow = 3,
    Lightning = 4,
    Ice_Bound = 5,
    SpeedVIP = 6,
    Meteorite = 7,
    NONE = 8,
};

// Pump boosts are taken before the pump phase; NONE counts as one without an effect.
constexpr bool IsPumpBuff(TypeShowBuff type) {
    return type == TypeShowBuff::X2_Balloon || type == TypeShowBuff::X2_SizeBalloon ||
           type == TypeShowBuff::Shield_Balloon || type == TypeShowBuff::NONE;
}

// The value's name ("Shield_Balloon"); "" outside the enum.
constexpr std::string_view TypeShowBuffName(TypeShowBuff type) {
    switch (type) {
        case TypeShowBuff::X2_Balloon: return "X2_Balloon";
        case TypeShowBuff::X2_SizeBalloon: return "X2_SizeBalloon";
        case TypeShowBuff::Shield_Balloon: return "Shield_Balloon";
        case TypeShowBuff::Slow: return "Slow";
        case TypeShowBuff::Lightning: return "Lightning";
        case TypeShowBuff::Ice_Bound: return "Ice_Bound";
        case TypeShowBuff::SpeedVIP: return "SpeedVIP";
        case TypeShowBuff::Meteorite: return "Meteorite";
        case TypeShowBuff::NONE: return "NONE";
    }
    return "";
}

}  // namespace game
