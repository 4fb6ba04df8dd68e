#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"
#include "framework/GameTypes.h"

namespace engine {
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

// The player's figure on the matching map. Only its dressing is here, as the matching screen uses it.
// LATER(matching-figure): walking, the two gates, the walkers' PK buttons, the model variants.
class CharacterMove : public engine::Component {
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCp;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    int PetId = -1;
    int WingId = -1;
    // The model and blend value the player's matching card takes; set with the scene, never by code.
    int idModel = 0;
    float blendValue = 0;

    // LATER(matching-figure): shows variant `model` (with `value` on variant 1) without storing it.
    void SetModel(int model, float value);
    // No texture is the equipped skin (nothing when none is equipped).
    void ChangeSkin(const engine::Texture& texture);
    void SetCp(const std::string& cp);
    void SetName(const std::string& name);
    // Wing for a wing; any other kind is the pet.
    void CreateItemSkin(TypeEquipment type, int id);
    void ChangePet(int id);
    int GetIdModel() const { return idModel; }
    float GetValueBlend() const { return blendValue; }

private:
    engine::MaterialPropertyBlock skinBlock;
};

}  // namespace game
