#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"
#include "framework/GameTypes.h"
#include "gameplay/TypeMap.h"

namespace engine {
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

// A bot walker of the open world or the matching map. Only its dressing is here, as the matching
// screen uses it on the walkers it brings in.
// LATER(walkers): roaming, the random identity, the challenge and its answer, the model variants.
class AiMove : public engine::Component {
public:
    TypeMap typeMap = TypeMap::Matching;  // MapAll: the open world; any other: the matching map
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCp;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    std::string name;
    std::string cp;  // the CP, a decimal big-number text; kept in the open world only
    int PetId = -1;
    int WingId = -1;
    int idSkin = 0;
    int idModel = 0;       // the model shown
    float valueBlend = 0;  // and its blend value

    void SetName(const std::string& value);
    // In the open world it keeps `value`; on the matching map it shows it on the CP label.
    void SetCp(const std::string& value);
    // No texture draws a random body skin (its index in idSkin).
    void ChangeSkin(const engine::Texture& texture);
    // Wing for a wing; any other kind is the pet.
    void CreateItemSkin(TypeEquipment type, int id);
    void ChangePet(int id);
    void SetModel(int model, float value);
    const std::string& GetName() const { return name; }
    const std::string& GetCp() const { return cp; }

private:
    engine::MaterialPropertyBlock skinBlock;
};

}  // namespace game
