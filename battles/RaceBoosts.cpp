/*
 * Applies timed and instant boosts to the rivals. A timed boost stores its end time, switches the
 * rivals' state on and hands back one waiting routine that later switches it off; a repeat only
 * moves the end time. An instant boost picks one flying rival, plays its effect and explodes it.
 * Slow and ice keep separate times and flags, so they can overlap.
 */
#include "battles/RaceBoosts.h"

#include <vector>

#include "battles/Balloon.h"
#include "battles/CharacterRacing.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ZephyrExtensions.h"
#include "gameplay/BalloonRacingController.h"

namespace game {

engine::Routine RaceBoosts::Hold(bool isIce) {
    (isIce ? iceUntil : slowUntil) = engine::Time::time() + kHoldSeconds;
    bool& running = isIce ? isFreezing : isSlowing;
    if (running) return engine::Routine{};
    running = true;
    SetAll(isIce, true);
    return Release(isIce);
}

engine::Routine RaceBoosts::Release(bool isIce) {
    // Held by reference, so an end time moved by a later Hold prolongs this wait. With holds at
    // 10.0 and 10.6, the release comes at 11.6, not 11.0.
    const float& until = isIce ? iceUntil : slowUntil;
    co_await engine::WaitUntil([&until] { return engine::Time::time() >= until; });
    (isIce ? isFreezing : isSlowing) = false;
    SetAll(isIce, false);
}

void RaceBoosts::SetAll(bool isIce, bool on) {
    for (const auto& balloon : scene.balloonAi) {
        if (!balloon) continue;
        if (isIce)
            balloon->IceBound(on);
        else
            balloon->Slow(on);
    }
}

bool RaceBoosts::Meteorite() {
    Balloon* target = PickTarget();
    if (!target) return false;
    if (target->fxMeteorite) target->fxMeteorite->Play();
    target->Explosion();
    return true;
}

bool RaceBoosts::Lightning() {
    Balloon* target = PickTarget();
    if (!target) return false;
    if (target->fxSet) target->fxSet->Play();
    target->Explosion();
    return true;
}

Balloon* RaceBoosts::PickTarget() const {
    std::vector<engine::Ref<Balloon>> rivals;
    for (const auto& balloon : scene.balloonAi)
        if (balloon && balloon->IsFlying()) rivals.push_back(balloon);
    if (rivals.empty()) return nullptr;
    // Shuffled so that the first rival found level or ahead is a random one, not the earliest in
    // the list.
    ZephyrExtensions::Shuffle(rivals);
    const float flown = scene.characterRacing ? scene.characterRacing->distance : 0.0f;
    for (const auto& balloon : rivals)
        if (balloon->characterRacing && balloon->characterRacing->distance >= flown) return balloon.get();
    return rivals[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rivals.size())))].get();
}

}  // namespace game
