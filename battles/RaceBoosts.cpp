#include "battles/RaceBoosts.h"

#include <vector>

#include "battles/Balloon.h"
#include "battles/CharacterRacing.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Yielders.h"
#include "framework/ZephyrExtensions.h"
#include "gameplay/BalloonRacingController.h"

namespace game {
namespace {

constexpr float kHoldSeconds = 1.0f;

}  // namespace

engine::Routine RaceBoosts::Hold(bool isIce) {
    SetAll(isIce, true);
    co_await Yielders::Get(kHoldSeconds);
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

void RaceBoosts::Meteorite() {
    Balloon* target = PickTarget();
    if (!target) return;
    if (target->fxMeteorite) target->fxMeteorite->Play();
    target->Explosion();
}

void RaceBoosts::Lightning() {
    Balloon* target = PickTarget();
    if (!target) return;
    if (target->fxSet) target->fxSet->Play();
    target->Explosion();
}

Balloon* RaceBoosts::PickTarget() const {
    std::vector<engine::Ref<Balloon>> rivals = scene.balloonAi;
    if (rivals.empty()) return nullptr;
    ZephyrExtensions::Shuffle(rivals);
    const float flown = scene.characterRacing ? scene.characterRacing->distance : 0.0f;
    for (const auto& balloon : rivals)
        if (balloon && balloon->characterRacing && balloon->characterRacing->distance >= flown) return balloon.get();
    return rivals[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rivals.size())))].get();
}

}  // namespace game
