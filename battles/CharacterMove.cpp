#include "battles/CharacterMove.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataTextureSkin.h"

namespace game {

void CharacterMove::SetModel(int /*model*/, float /*value*/) {}

void CharacterMove::ChangeSkin(const engine::Texture& texture) {
    engine::Texture shown = texture;
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (shown.empty() && data && data->DataTextureSkin)
        shown = data->DataTextureSkin->GetSkin(data->GetIdEquipSkin(TypeEquipment::Skin));
    if (shown.empty()) return;
    skinBlock.SetTexture("_BaseMap", shown);
    if (skinnedMesh) skinnedMesh->SetPropertyBlock(skinBlock);
}

void CharacterMove::SetCp(const std::string& cp) {
    if (!txtCp) return;
    txtCp->text = "CP:" + Calculation::FormatValue(cp);
    if (engine::Transform* parent = txtCp->transform()->parent())
        if (engine::Transform* canvas = parent->parent()) canvas->gameObject()->SetActive(true);
}

void CharacterMove::SetName(const std::string& name) {
    if (txtName) txtName->text = name;
}

// LATER(pets): the wing's model at the wing anchor.
void CharacterMove::CreateItemSkin(TypeEquipment type, int id) {
    if (type == TypeEquipment::Wing)
        WingId = id;
    else
        ChangePet(id);
}

// LATER(pets): the pet's pool, the catalogue's id check and the spawn.
void CharacterMove::ChangePet(int id) { PetId = id; }

}  // namespace game
