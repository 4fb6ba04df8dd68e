#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace game {

class Human;

enum class TypePump { Pump_Hand = 0, Pump_Leg = 1 };

// A figure's pump and battle balloon. What the battle's start, the bots' rhythm, the revive and
// the walk to the start line call is here; pressure, growth, leak and pop come with the pump
// battle itself.
class PumpBalloon : public engine::Component {
public:
    engine::Ref<Human> human;  // the figure that pumps
    bool isPlayer = false;     // the player's battle figure's pump
    TypePump typePump = TypePump::Pump_Hand;
    int layer = 1;                             // animator layer of the pump motion: typePump + 1
    engine::Ref<engine::GameObject> objPump;   // the pump model in use
    engine::Ref<engine::Transform> pos;        // the balloon anchor in use; its scale is the balloon's size
    engine::Ref<engine::Transform> posTargetCam;  // the battle camera's target
    engine::Texture textureSkin;
    engine::Texture textureSkin2;
    bool isDoubleBalloon = false;
    bool isPump = false;
    bool isCooldown = false;
    float timeClickDownAi = 0.0f;
    float valueSize = 0.0f;
    float sizeShowYou = 0.0f;
    // Set by the battle's seating. LATER(pump): the strokes' growth and pressure, the pop at the limit.
    float maxSizeBalloon = 0.0f;  // pressure limit
    float sizeUp = 0.0f;          // pressure added per stroke
    float powerSize = 0.0f;       // growth per stroke
    std::vector<engine::Ref<engine::Text>> txtNames;   // name labels, one per body model variant
    std::vector<engine::Ref<engine::Text>> txtPowers;  // CP labels, likewise
    float bonus = 0.0f;          // rhythm bonus of the player's latest press (written by the touch reader)
    float lastClickTime = 0.0f;  // game time of the player's latest press

    // Ready for a battle or the open world: the pump type (a hand pump until tutorial step 13),
    // its animator layer, pumping on, and the name labels.
    void Init();
    // One stroke of a bot (ignored for the player's pump and while pumping is off).
    void SetPump();
    void Update() override;
    // Pressure per stroke: `value` x 10.
    void SetSizeUp(float value) { sizeUp = value * 10; }
    float GetSizeUp() const { return sizeUp; }
    // Every CP label shows "CP:" and the short form of `power`.
    void SetPowerSize(const std::string& power);
    // The open world's idle pumpers: a whole random size 3 to 6.
    void SetSizeBalloon();
    // The player's revive: in game again, the level undecided, the balloon whole 0.1 s later.
    void Revive();
    engine::Routine Revive(float time);
    // Hands the balloon over for the walk: the pump is put away.
    void SetBeforeWalk();
    void OffPump();
    int GetLayer() const { return layer; }

    // The pump of a figure: on its object or below it; null when it has none.
    static PumpBalloon* Of(const Human& figure);

private:
    void ShowName();
};

}  // namespace game
