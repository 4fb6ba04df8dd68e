#pragma once
#include <vector>

#include "battles/PosRacing.h"
#include "gameplay/Human.h"

namespace game {

// A bot body, in one of three roles: a battle contestant that pumps on its own rhythm, a lifting
// bot of the gym and the open world that grows, shrinks back and changes its pace now and then,
// or a pumping bot of the open world. The mode controller sets it up and drives it every frame.
class AiPlayer : public Human {
public:
    static constexpr float kWalkSpeed = 10.0f;   // units per second to the start line
    static constexpr float kGrowthRate = 0.05f;  // a lifter's scale per second
    static constexpr float kGrowthRoom = 2.0f;   // a lifter grows this far above its start, then shrinks back
    static constexpr float kFastLifter = 0.5f;   // lift intervals below this are fast

    float timePump = 0.2f;      // seconds between pump strokes
    game::PosRacing PosRacing;  // its spot on the start line
    std::vector<int> listItems;  // the weights a lifter may hold (set with the scene)
    bool isCreateSkin = false;   // may wear a pet and a wing (set with the scene)
    float timeChangSpeedLifting = 0.0f;  // seconds until a lifter's pace flips
    float timeSettingLifting = 0.0f;     // a lifter's lift interval

    void Init() override;
    // Every frame in the gym and the open world.
    void UpdateLifting();
    // Every frame on the battle map and in the open world: a stroke whenever the timer runs out.
    void UpdatePump();
    // The pump interval: the auto-click timer, its setting and timePump.
    void SetPumpBattle(float seconds);
    void SetPosRacing(const game::PosRacing& slot) { PosRacing = slot; }
    const game::PosRacing& GetPosRacing() const { return PosRacing; }

    // The walk to the start line while isMoveRacing.
    void Update() override;

private:
    void InitWorldBody();
    void InitLifter();
    void InitBattleBody();
    void FlipLiftingPace();
};

}  // namespace game
