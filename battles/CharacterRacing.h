#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace game {

class RagdollScripts;

// The figure hanging under a race balloon: the racer's name and the last distance box it passed,
// which the ranking reads.
class CharacterRacing : public engine::Component {
public:
    std::string name;                 // the racer's name
    float distance = 0;               // distance value of the last box passed
    std::string distanceString = "0m";  // that box's label
    int index = 0;                    // that box's place on the track
    bool isRacingDone = false;        // stopped or burst
    bool isPlayer = false;
    std::vector<engine::Ref<RagdollScripts>> ragdollRobs;                   // one ragdoll per model variant
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRobs;  // one body per model variant
    std::vector<engine::Ref<engine::Transform>> posCreateWings;             // wing anchor per variant
    engine::Ref<engine::Transform> posCreateWing;                           // the shown variant's
    engine::Texture textureSkin;                                            // the applied body texture

    // Shows model variant `idModel` (its blend shape at `value` on variant 1) and takes its wing anchor.
    void SetModel(int idModel, float value);
    // Puts on a body texture; none keeps the variant's own.
    void ChangeSkinOpponent(const engine::Texture& texture);
    // The flight begins: the figure hangs limp.
    void StartRacing() { SetRagdoll(true); }
    // Limp (its ragdoll on) or stiff.
    void SetRagdoll(bool isLimp);

private:
    int shown = 0;
};

}  // namespace game
