#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

// A simple walker of the open world: it stands 3 to 7 s, walks to a random point of the bot
// manager's areas and stands again once within 1 unit of it; `isIdle` keeps it standing for good.
class BotGirlController : public engine::Component {
public:
    static constexpr float kReach = 1.0f;

    bool isIdle = false;  // set with the scene
    float timeIdle = 0;
    bool isMove = false;
    // Taken on the first frame: the agent on its object and its model's animator.
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;

private:
    void SetWalk(bool walk);
};

}  // namespace game
