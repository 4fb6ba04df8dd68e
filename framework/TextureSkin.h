#pragma once
#include "engine/render/Texture.h"

namespace game {

// An opponent's body and balloon textures.
struct TextureSkin {
    engine::Texture skin;
    engine::Texture skinBalloon;
};

}  // namespace game
