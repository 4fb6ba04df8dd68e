#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "framework/GameTypes.h"

namespace game {

// Skin textures and item icons, all lists addressed by item id. Designer data
// (content/data/skins.json), held by the player data gateway.
class DataTextureSkin {
public:
    static constexpr int kDefaultSkin = 15;  // the first-run skin, the only one that shows the separate face

    std::vector<engine::Sprite> skinIcons;
    std::vector<engine::Texture> skinTextures;  // body skins
    std::vector<std::string> skinName;
    engine::Texture skinDefault;  // the body skin shown when no skin is equipped
    std::vector<engine::Sprite> skinBalloonIcons;
    std::vector<engine::Texture> skinBalloonTextures;
    // Parts of the preview figure.
    std::vector<engine::Texture> numberTextures;
    std::vector<engine::Texture> faceTextures;
    engine::Texture winTexture;
    engine::Texture loseTexture;
    std::string faceRenderer;        // template path of the preview face; "" for none
    std::vector<std::string> masks;  // template paths
    std::vector<std::string> Hats;   // the head bone's hat children, in order
    std::vector<std::string> pets;   // template paths
    std::vector<engine::Sprite> maskIcons, hatIcons, petIcons, itemIcons;

    // The icon of item `id` of a kind. Wing has no icon list: like an id outside the list, it is
    // logged as an out-of-range argument and gives no sprite.
    engine::Sprite GetIcon(TypeEquipment typeEquipment, int id) const;
    // -1 gives none; an id outside the list is logged and gives none.
    engine::Texture GetSkin(int id) const;
    // A uniformly drawn body skin and its id.
    engine::Texture GetSkinRandom(int& idSkin) const;
    engine::Texture GetSkinBalloonRandom(int id) const;  // none for an id outside the list
    int GetIdSkinBalloon() const;                        // uniform in [0, balloon skin count)

    // The members above by name: textures and sprites as names, lists as arrays. Missing members
    // stay empty; null with `error` set when the body skins do not reach the default skin.
    static std::shared_ptr<DataTextureSkin> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace game
