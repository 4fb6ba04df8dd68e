#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Color.h"

namespace game {

class CharacterRacing;
class Human;

enum class TypeHuman { character = 0, ai = 1 };

// A racer's balloon. It flies for its size plus 5 seconds toward steering targets ahead of its
// lane, shrinking toward scale 1, slows down over its last seconds and stops; taps (the
// player's) and its own rhythm (a bot's) give it short bursts, and the race boosts slow, freeze
// or burst it. The player's stop ends the race: the board is taken and the level ends 1 s later.
class Balloon : public engine::Component {
public:
    static constexpr float kEndDistance = 5000.0f;  // a racer that reaches this box stops
    static constexpr float kTapSeconds = 0.2f;
    static constexpr float kTapFactor = 1.3f;
    static constexpr float kVipSeconds = 1.0f;
    static constexpr float kVipFactor = 2.0f;
    static constexpr float kSlowDivisor = 3.0f;
    static constexpr float kThawPenalty = 1.0f;  // flight seconds a frozen racer loses when it thaws
    static constexpr float kExtraFlight = 5.0f;  // flight time beyond the balloon's scale

    TypeHuman typeHuman = TypeHuman::ai;
    float speedSetting = 0;  // base speed; raised by the bonuses at set-up
    float speed = 0;
    float timeMoveSetting = 0, timeMove = 0;  // flight time and flight time left
    float timeSlowSetting = 1.0f;             // length of the final slowdown
    float timeSlow = 0;
    engine::Ref<engine::Transform> airline;  // the lane guide: the base of every steering target
    engine::Vector3 target;
    float rotionSpeed = 1.0f;  // radians per second
    float offset = 0.5f;       // least change of a steering coordinate
    float timeSwapTarget = 0;
    engine::Ref<engine::Transform> obj;  // the scaled balloon body
    engine::Vector3 startScale = engine::Vector3::one();
    float timeScale = 0;  // flight time elapsed, capped at timeMoveSetting
    bool isMove = false;
    bool isTap = false;
    float cooldown = 0;
    float speedTap = 0;
    float timeAddSpeed = 0;
    bool isBoostSpeed = false;  // a bot bursts on its own rhythm
    bool isSlow = false;
    float speedSlow = 0, speedSlowSetting = 0;  // the speeds the Slow boost restores
    bool isIceBound = false;
    float speedGacha = 0;  // the racer's pet and wing speed bonus
    bool isPlayer = false;
    engine::Ref<CharacterRacing> characterRacing;  // the figure hanging under it
    engine::Ref<Human> human;                      // the racer's figure body, kept under the balloon
    engine::Ref<engine::Transform> cameraFollow;   // the player's follow camera
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;                     // the single balloon
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> doubleSkinBalloon;  // the doubled balloon's two
    std::array<engine::Color, 3> colors;  // trail: 0 bursting, 1 the player's, 2 a bot's
    engine::Color trailColor;             // the trail as it is drawn
    float trailWidth = 0.49f;
    engine::Ref<engine::ParticleSystem> fxIce, fxSet, fxMeteorite, particleExplosion;
    engine::Ref<engine::ParticleSystem> fxWind;  // the map's wind, stopped with the player's flight
    engine::Ref<engine::Rigidbody> rb;           // kinematic while flying

    void Init();
    // The single balloon with `texture`; none is ignored.
    void ChangeSkin(const engine::Texture& texture);
    // The doubled balloon in place of the single one.
    void ChangeDoubleSkin();
    void StartRacing();
    // The track's end box: a short, slow last stretch.
    void SetEnd();
    void AddTimeFree();
    void SpeedVIP();
    void Slow(bool isActive);
    void IceBound(bool isActive);
    // Bursts: the racer is done where it is and drifts back with the track.
    void Explosion();
    // Still in the race: shown and flying.
    bool IsFlying() const;
    void ChangeColorFx(int k);

    void Update() override;

private:
    void Fly(float dt);
    void Burst(float seconds, float factor);
    void PosNew();
    void Steer(float activeSpeed, float dt);
    void Stop();
    void EndRace();
    engine::Routine EndLevel();
    float& ActiveSpeed() { return isTap ? speedTap : speed; }

    engine::Vector3 hangOffset;  // the race figure's place from the balloon, taken at the start
};

}  // namespace game
