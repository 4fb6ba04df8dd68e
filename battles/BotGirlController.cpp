/*
 * Switches a walker between standing and walking, with isMove as the state and timeIdle as the
 * countdown. Start has to find the agent, or Update does nothing; without an animator it still
 * walks.
 */
#include "battles/BotGirlController.h"

#include "battles/MobManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void BotGirlController::Start() {
    navMeshAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    animator = gameObject()->GetComponentInChildren<engine::Animator>();
}

void BotGirlController::Update() {
    if (isIdle || !navMeshAgent) return;
    if (!isMove) {
        timeIdle -= engine::Time::deltaTime();
        // With no manager the wait stays expired, so the walker sets off as soon as one exists.
        if (timeIdle > 0 || !MobManager::Instance) return;
        // Draws the next stand's length now; it counts down only after arrival.
        timeIdle = engine::Random::Range(3.0f, 7.0f);
        isMove = true;
        SetWalk(true);
        navMeshAgent->isStopped = false;
        navMeshAgent->SetDestination(MobManager::Instance->GetPointRandom());
    } else if (engine::Vector3::Distance(transform()->position(), navMeshAgent->destination()) <= kReach) {
        isMove = false;
        SetWalk(false);
        navMeshAgent->isStopped = true;
    }
}

void BotGirlController::SetWalk(bool walk) {
    if (animator) animator->SetBool("Walk", walk);
}

}  // namespace game
