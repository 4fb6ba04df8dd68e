#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace game {

// The figure hanging under a race balloon. The race set-up dresses it; the distance it has flown
// comes with the race itself.
class CharacterRacing : public engine::Component {
public:
    std::string name;     // the racer's name
    float distance = 0;   // distance value of the last box passed
    bool isRacingDone = false;
    bool isPlayer = false;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRobs;  // one body per model variant
    std::vector<engine::Ref<engine::Transform>> posCreateWings;             // wing anchor per variant
    engine::Ref<engine::Transform> posCreateWing;                           // the shown variant's
    engine::Texture textureSkin;                                            // the applied body texture

    // Shows model variant `idModel` (its blend shape at `value` on variant 1) and takes its wing anchor.
    void SetModel(int idModel, float value);
    // Puts on a body texture; none keeps the variant's own.
    void ChangeSkinOpponent(const engine::Texture& texture);

private:
    int shown = 0;
};

}  // namespace game
