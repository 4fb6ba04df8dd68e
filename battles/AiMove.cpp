#include "battles/AiMove.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataTextureSkin.h"

namespace game {

void AiMove::SetName(const std::string& value) {
    name = value;
    if (txtName) txtName->text = value;
}

void AiMove::SetCp(const std::string& value) {
    if (typeMap == TypeMap::MapAll) {
        cp = value;
        return;
    }
    if (txtCp) txtCp->text = "CP:" + Calculation::FormatValue(value);
}

void AiMove::ChangeSkin(const engine::Texture& texture) {
    engine::Texture shown = texture;
    if (shown.empty() && PlayerDataManager::Instance && PlayerDataManager::Instance->DataTextureSkin)
        shown = PlayerDataManager::Instance->DataTextureSkin->GetSkinRandom(idSkin);
    skinBlock.SetTexture("_BaseMap", shown);
    if (skinnedMesh) skinnedMesh->SetPropertyBlock(skinBlock);
}

// LATER(pets): the wing's model at the wing anchor.
void AiMove::CreateItemSkin(TypeEquipment type, int id) {
    if (type == TypeEquipment::Wing)
        WingId = id;
    else
        ChangePet(id);
}

// LATER(pets): the pet's pool, the catalogue's id check and the spawn.
void AiMove::ChangePet(int id) { PetId = id; }

// LATER(walkers): the model variants with their animators and labels.
void AiMove::SetModel(int model, float value) {
    idModel = model;
    valueBlend = value;
}

}  // namespace game
