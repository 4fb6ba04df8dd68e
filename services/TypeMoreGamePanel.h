#pragma once
#include <string>

namespace game {

// Where a cross-promotion panel stands; the value's name goes into the store links it opens.
enum class TypeMoreGamePanel { SceneMainHome = 0, SceneChoose = 1, Pause_SceneLevel = 2, EndGame_SceneLevel = 3, Reborn_SceneLevel = 4 };

inline std::string NameOf(TypeMoreGamePanel type) {
    switch (type) {
        case TypeMoreGamePanel::SceneMainHome: return "SceneMainHome";
        case TypeMoreGamePanel::SceneChoose: return "SceneChoose";
        case TypeMoreGamePanel::Pause_SceneLevel: return "Pause_SceneLevel";
        case TypeMoreGamePanel::EndGame_SceneLevel: return "EndGame_SceneLevel";
        case TypeMoreGamePanel::Reborn_SceneLevel: return "Reborn_SceneLevel";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
