#pragma once

namespace game {

// Skin textures and item icons, held by the player data gateway. Its tables and lookups come
// with the figure code.
class DataTextureSkin {};

}  // namespace game
