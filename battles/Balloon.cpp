#include "battles/Balloon.h"

#include "battles/CharacterRacing.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace game {

void Balloon::Init() {
    isMove = false;
    isSlow = false;
    isIceBound = false;
}

void Balloon::ChangeSkin(const engine::Texture& texture) {
    if (!skinnedMesh) return;
    skinnedMesh->gameObject()->SetActive(true);
    engine::MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", texture);
    skinnedMesh->SetPropertyBlock(block);
}

void Balloon::ChangeDoubleSkin() {
    if (skinnedMesh) skinnedMesh->gameObject()->SetActive(false);
    for (const auto& mesh : doubleSkinBalloon)
        if (mesh) mesh->gameObject()->SetActive(true);
}

void Balloon::StartRacing() { isMove = true; }

void Balloon::Slow(bool isActive) { isSlow = isActive; }

void Balloon::IceBound(bool isActive) { isIceBound = isActive; }

void Balloon::Explosion() {
    isMove = false;
    if (characterRacing) characterRacing->isRacingDone = true;
}

}  // namespace game
