#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class BalloonRacingController;
class Human;

enum class TypePump { Pump_Hand = 0, Pump_Leg = 1 };

// A figure's pump and battle balloon. Each stroke (the pump clip's event) grows the balloon by the
// cube-root rule and raises its pressure; the pressure leaks every frame, faster above the limit,
// and a balloon kept strictly above its limit for 1.5 s pops: a bot's comes back 1.5 s later, the
// player's loses the level. The pump boosts (second balloon, double limit, shield) act here, and
// at the walk to the start line the pump gives way to a carried balloon.
class PumpBalloon : public engine::Component {
public:
    static constexpr float kExplosionSeconds = 1.5f;  // over the limit this long pops the balloon
    static constexpr float kBotReviveSeconds = 1.5f;
    static constexpr float kLeak = 0.05f;       // share of the pressure lost per second at or below the limit
    static constexpr float kLeakOver = 0.125f;  // above it; both halve with the double-size boost
    static constexpr float kDangerFrom = 0.8f;  // share of the limit where the danger fade starts
    static constexpr float kHolderMax = 2.5f;   // the player's carried-balloon holder grows no larger

    engine::Ref<Human> human;  // the figure that pumps
    bool isPlayer = false;     // the player's battle figure's pump
    TypePump typePump = TypePump::Pump_Hand;
    int layer = 1;  // animator layer of the pump motion: typePump + 1
    engine::Ref<engine::Transform> modelPumpHand, modelPumpLeg;
    engine::Ref<engine::Transform> objPump;  // the pump model in use
    std::array<engine::Ref<engine::Transform>, 2> posInitBalloon;  // balloon anchors by pump type
    engine::Ref<engine::GameObject> obj;  // the anchor in use
    engine::Ref<engine::Transform> pos;   // the same; its uniform scale is the balloon's size
    const engine::Prefab* balloonPreabs = nullptr;      // the battle balloon
    const engine::Prefab* balloonPreabsWalk = nullptr;  // the carried balloon
    engine::Ref<engine::Rigidbody> rbBalloon, rbBalloon2;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh, skinnedMesh2;
    engine::Texture textureSkin, textureSkin2;
    std::array<engine::Ref<engine::ParticleSystem>, 2> particle;  // pop effects of the two balloons

    float maxSizeBalloon = 0.0f;  // pressure limit
    float valueSize = 0.0f;       // pressure
    float sizeUp = 0.0f;          // pressure added per stroke
    float powerSize = 0.0f;       // volume added per stroke
    float bonus = 0.0f;           // rhythm bonus of the player's latest press (written by the touch reader)
    float lastClickTime = 0.0f;   // game time of the player's latest press
    engine::Vector3 target = engine::Vector3::one();  // the scale the anchor moves toward
    float step = 0.0f;                                // the latest growth; the anchor moves at step x 10 per second

    bool isPump = false;
    bool isCooldown = false;  // a bot's pump is down
    float timeClickDownAi = 0.0f;
    bool isHold = false;  // the pump animation is in its press phase
    bool isDoubleBalloon = false;
    bool isDoubleSizeBalloon = false;
    bool isShieldBalloon = false;
    bool isExplosion = false;  // the player's balloon cannot pop and gives no warning (first battle)
    float timeCheckExplosion = 2.0f;
    float sizeShowYou = 0.0f;  // anchor scale above which the labels give way to the "You" marker

    std::vector<engine::Ref<engine::Text>> txtNames;   // name labels, one per body model variant
    std::vector<engine::Ref<engine::Text>> txtPowers;  // CP labels, likewise
    engine::Ref<engine::Text> txtName, txtPower;       // the current model's
    std::vector<engine::Ref<engine::Transform>> objCanvasRobs;  // label canvas per model variant
    engine::Ref<engine::Transform> objCanvas;
    engine::Ref<engine::Transform> objYou;  // the player's "You" marker
    engine::Ref<engine::Image> icon;        // the boost marker above the balloon
    std::array<engine::Ref<engine::Transform>, 2> cameraObj;  // battle-camera targets by pump type
    engine::Ref<engine::Transform> posTargetCam;
    std::vector<engine::Ref<engine::Transform>> posHolds, posHolds1;  // per model: carried balloon's hand anchor, its cord
    engine::Ref<engine::Transform> posHold, posHold1;

    // Ready for a battle or the open world: pump type (a hand pump until tutorial step 13), the
    // battle balloon, labels, skin, animator layer and pace; pumping on.
    void Init();
    // A random balloon texture for the first (false) or second balloon, its pop effect's colour.
    void ChangeSkin(bool isAddBalloon);
    // One stroke of a bot (ignored for the player's pump and while pumping is off).
    void SetPump();
    // The growth and pressure of one stroke.
    void ScalePump();
    // Pressure per stroke: `value` x 10.
    void SetSizeUp(float value) { sizeUp = value * 10; }
    float GetSizeUp() const { return sizeUp; }
    // Every CP label shows "CP:" and the short form of `power`.
    void SetPowerSize(const std::string& power);
    // Boosts: the limit doubled once; one second balloon; the marker above the balloon.
    void SetX2SizeBalloon();
    void CreateBalloon();
    void SetIcon(const engine::Sprite& sprite);
    // The pumped size: the anchor's scale x.
    float SizeBalloon() const;
    // The open world's idle pumpers: a whole random size 3 to 6.
    void SetSizeBalloon();
    void SetSizeBalloonTut(float size);
    float GetSizeBalloon() const { return maxSizeBalloon; }
    float GetValueSize() const { return valueSize; }
    int GetLayer() const { return layer; }
    engine::Transform* GetObjPump() const { return objPump.get(); }
    // The player's revive: in game again, the level undecided, the balloon whole 0.1 s later.
    void Revive();
    engine::Routine Revive(float time);
    // The pump gives way to a carried balloon; pumping and pressure end here.
    void SetBeforeWalk();
    void OffPump();
    void SetPumpBattle();
    // Seconds until a popped balloon is whole again; 0 when no revive is waiting.
    float ReviveLeft() const;

    // The pump's frame: the open world's motion, or the battle's pressure, size, labels and motion.
    void Update() override;

    // The pump of a figure: on its object or below it; null when it has none.
    static PumpBalloon* Of(const Human& figure);

private:
    void ShowName();
    engine::Rigidbody* MakeBalloon(engine::Ref<engine::SkinnedMeshRenderer>& mesh);
    void ReleaseBot();
    void CheckSizeBalloon();
    void Explode();
    void SetPopped(bool popped);
    void Deflate();
    void ShowLabels();
    void MovePump(bool readHold);
    void CarryBalloons();
    int Model() const;

    bool handedOver = false;  // the walk has begun: no stroke, leak or pop any more
    float reviveDue = 0.0f;   // game time at which the waiting revive ends
};

}  // namespace game
