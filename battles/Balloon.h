#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace game {

class CharacterRacing;
class Human;

// A racer's balloon. The race set-up dresses it and starts it, and the race boosts slow, freeze
// and burst it; the flight itself comes with the race.
class Balloon : public engine::Component {
public:
    engine::Ref<CharacterRacing> characterRacing;  // the figure hanging under it
    engine::Ref<Human> human;                      // the racer's figure body, kept under the balloon
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;                     // the single balloon
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> doubleSkinBalloon;  // the doubled balloon's two
    engine::Ref<engine::ParticleSystem> fxSet;        // lightning
    engine::Ref<engine::ParticleSystem> fxMeteorite;  // meteorite
    float speedGacha = 0;  // the racer's pet and wing speed bonus
    bool isMove = false;
    bool isSlow = false;
    bool isIceBound = false;

    void Init();
    // The single balloon with `texture`.
    void ChangeSkin(const engine::Texture& texture);
    // The doubled balloon in place of the single one.
    void ChangeDoubleSkin();
    void StartRacing();
    void Slow(bool isActive);
    void IceBound(bool isActive);
    // Bursts: the flight ends and its racer is done.
    void Explosion();
};

}  // namespace game
