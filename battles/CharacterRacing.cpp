/*
 * Dresses one racer's figure by switching among parallel lists with one slot per body variant.
 * SetModel picks the variant and remembers it in `shown`, which ChangeSkinOpponent and SetRagdoll
 * then use as their index, so the model has to be chosen before the skin or the ragdoll state;
 * until then both act on variant 0.
 */
#include "battles/CharacterRacing.h"

#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "gameplay/RagdollScripts.h"

namespace game {

void CharacterRacing::SetModel(int idModel, float value) {
    const int count = static_cast<int>(skinnedMeshRobs.size());
    // An index outside the list, such as -1 or 4 with four bodies, falls back to variant 0.
    shown = idModel >= 0 && idModel < count ? idModel : 0;
    for (int i = 0; i < count; ++i)
        if (engine::SkinnedMeshRenderer* body = skinnedMeshRobs[static_cast<std::size_t>(i)].get())
            body->gameObject()->SetActive(i == shown);
    if (shown == 1 && count > 1 && skinnedMeshRobs[1]) skinnedMeshRobs[1]->SetBlendShapeWeight(0, value);
    if (static_cast<std::size_t>(shown) < posCreateWings.size()) posCreateWing = posCreateWings[static_cast<std::size_t>(shown)];
}

void CharacterRacing::ChangeSkinOpponent(const engine::Texture& texture) {
    if (texture.empty()) return;
    textureSkin = texture;
    if (static_cast<std::size_t>(shown) >= skinnedMeshRobs.size() || !skinnedMeshRobs[static_cast<std::size_t>(shown)]) return;
    engine::MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", texture);
    skinnedMeshRobs[static_cast<std::size_t>(shown)]->SetPropertyBlock(block);
}

void CharacterRacing::SetRagdoll(bool isLimp) {
    if (static_cast<std::size_t>(shown) >= ragdollRobs.size()) return;
    RagdollScripts* ragdoll = ragdollRobs[static_cast<std::size_t>(shown)].get();
    if (!ragdoll) return;
    if (isLimp)
        ragdoll->OnRagdoll();
    else
        ragdoll->OffRagdoll();
}

}  // namespace game
