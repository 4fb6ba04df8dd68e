/*
 * Turns enum values into the exact spelling of their enumerators. The switches have no default
 * case, so a value cast from outside the enum falls through to the empty string.
 */
#include "framework/GameTypes.h"

namespace game {

std::string_view TypeEquipmentName(TypeEquipment kind) {
    switch (kind) {
        case TypeEquipment::Mask: return "Mask";
        case TypeEquipment::Hat: return "Hat";
        case TypeEquipment::Skin: return "Skin";
        case TypeEquipment::Pet: return "Pet";
        case TypeEquipment::SkinBalloon: return "SkinBalloon";
        case TypeEquipment::Item: return "Item";
        case TypeEquipment::Wing: return "Wing";
    }
    return "";
}

std::string_view LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Normal: return "Normal";
    }
    return "";
}

}  // namespace game
