#pragma once
#include "battles/PosRacing.h"
#include "gameplay/Human.h"

namespace game {

// A bot body: a battle contestant, a lifting bot of the gym and the open world, or a pumping bot
// of the open world. What the mode controller calls is here: the set-up, the pump rhythm and the
// walk to the start line; the lifters' own rhythm comes with the bot bodies.
class AiPlayer : public Human {
public:
    static constexpr float kWalkSpeed = 10.0f;  // units per second to the start line

    float timePump = 0.2f;         // seconds between pump strokes
    game::PosRacing PosRacing;     // its spot on the start line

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
};

}  // namespace game
