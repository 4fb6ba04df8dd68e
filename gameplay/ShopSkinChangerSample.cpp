/*
 * Stages the pet of the base class on the shop's plinth and, from each enable on, triggers its
 * action in an endless loop.
 */
#include "gameplay/ShopSkinChangerSample.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/Yielders.h"
#include "gameplay/Pet.h"

namespace game {

void ShopSkinChangerSample::ChangePet(int id) {
    SkinChangerFigurine::ChangePet(id);
    // The base call has already replaced `pet`, so this is the new one, or null when none was
    // spawned.
    Pet* shown = pet.get();
    if (id < 0 || !shown) return;
    shown->CanMove = false;
    engine::Transform* body = shown->transform();
    body->SetParent(transPets.get(), false);
    body->SetLocalPosition(engine::Vector3::zero());
    body->SetLocalRotation(engine::Quaternion::identity());
}

void ShopSkinChangerSample::OnEnable() {
    // Ends the loop of the previous enable; two loops would trigger actions side by side.
    StopCoroutine(actions);
    actions = StartCoroutine(PlayActions());
}

engine::Routine ShopSkinChangerSample::PlayActions() {
    co_await Yielders::Get(kFirstAction);
    while (true) {
        // Looked up anew each round, so a pet changed between two actions is picked up without
        // restarting the loop.
        if (Pet* shown = pet.get(); shown && shown->animator) shown->animator->SetTrigger("Action");
        co_await Yielders::Get(kActionPeriod);
    }
}

}  // namespace game
