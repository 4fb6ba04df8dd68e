/*
 * Hands out random points and gates and switches the tutorial's markers and flags. PointIn serves
 * both point getters, which differ in their areas and in the clearance they ask for, and it
 * returns some position whatever the mesh holds. The Start and Done methods pair a flag with a
 * marker on screen, and NpcGacha reads several of those flags to decide what a stand offers.
 * GuideTo steers the MMapGuide lines. Awake publishes the instance through which NpcGacha reaches
 * the manager.
 */
#include "battles/MobManager.h"

#include <algorithm>
#include <optional>

#include "battles/AiMove.h"
#include "battles/DrawCircle.h"
#include "battles/MMapGuide.h"
#include "battles/NpcGacha.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "framework/Yielders.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiSwitch.h"

namespace game {
void MobManager::Awake() { Instance = this; }

void MobManager::OnDestroy() {
    // A manager destroyed after another has taken its place must leave the newer Instance alone.
    if (Instance.get() == this) Instance = nullptr;
}

engine::Vector3 MobManager::GetPointRandom() const { return PointIn(objPoints, kWalkerClearance); }

engine::Vector3 MobManager::GetPointLobbyRandom() const { return PointIn(objPointRandoms, kStandingClearance); }

// Draws until a sample lands on the mesh clear of `layer`. After the last draw it takes the last
// sample that landed anyway, else the mesh point nearest the first area, else (no mesh near) that
// area's centre.
engine::Vector3 MobManager::PointIn(const std::vector<engine::Ref<DrawCircle>>& areas, float clearance) const {
    // The n-th area still present, counted without a list: walkers draw points often.
    auto present = [&](int n) -> const DrawCircle* {
        // Empty references do not use up n, because the area is tested before the decrement. With
        // an empty entry, A and B, present(0) is A and present(1) is B.
        for (const auto& area : areas)
            if (area && n-- == 0) return area.get();
        return nullptr;
    };
    const int presentCount =
        static_cast<int>(std::count_if(areas.begin(), areas.end(), [](const auto& area) { return area != nullptr; }));
    if (presentCount == 0) return engine::Vector3::zero();
    std::optional<engine::Vector3> landed;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const DrawCircle& area = *present(engine::Random::Range(0, presentCount));
        // The sample may sit off the mesh and is then moved onto it by up to the radius again, so
        // a point can lie up to two radii from the centre: 10 for a radius of 5.
        const engine::Vector3 candidate = area.transform()->position() + engine::Random::insideUnitSphere() * area.radius;
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(candidate, hit, area.radius, kWalkableArea)) continue;
        if (!engine::Physics::CheckSphere(hit.position, clearance, layer)) return hit.position;
        landed = hit.position;
    }
    if (landed) return *landed;
    const DrawCircle& first = *present(0);
    engine::NavMeshHit nearest;
    if (engine::NavMesh::SamplePosition(first.transform()->position(), nearest, kFallbackReach, kWalkableArea))
        return nearest.position;
    return first.transform()->position();
}

engine::Vector3 MobManager::GetPointGate() const {
    // Empty references are dropped before the draw, so the gates that remain are equally likely.
    std::vector<const engine::Transform*> gates;
    for (const auto& gate : posGates)
        if (gate) gates.push_back(gate.get());
    if (gates.empty()) return engine::Vector3::zero();
    return gates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(gates.size())))]->position();
}

void MobManager::StartTutMoveToPlay() {
    UiSwitch::SetActive(objTutPlay, true);
    isTutPlay = true;
}

void MobManager::StartTutMoveToLifting() {
    UiSwitch::SetActive(objTutLifting, true);
    isTutLifting = true;
}

void MobManager::DoneMoveToLifting() {
    UiSwitch::SetActive(objTutLifting, false);
    isTutLifting = false;
}

void MobManager::StartTutBattle() {
    isTutBattle = true;
    if (AiMove* walker = aiMoveTut.get()) walker->isTutBattle = true;
    StartCoroutine(ShowTutBattle());
}

engine::Routine MobManager::ShowTutBattle() {
    co_await Yielders::Get(kTutBattleDelay);
    UiSwitch::SetActive(objTutBattle, true);
}

void MobManager::DoneTutBattle() {
    isTutBattle = false;
    if (Tutorial* tutorial = Tutorial::Current()) {
        UiSwitch::SetActive(tutorial->objImgPk, false);
        UiSwitch::SetActive(tutorial->objTutHandBattle, false);
    }
    UiSwitch::SetActive(objTutBattle, false);
    UiSwitch::SetActive(UiObjTutBattle, false);
}

void MobManager::GuideTo(int index, engine::Transform* target) {
    if (index < 0 || index >= static_cast<int>(mMapGuides.size())) return;
    MMapGuide* guide = mMapGuides[static_cast<std::size_t>(index)].get();
    if (!guide) return;
    guide->posCharacter = target;
    // Without a target the guide's LateUpdate returns early and no longer touches the line, so the
    // last one drawn would stay visible if its object were not switched off here.
    if (guide->groundGuide) guide->groundGuide->gameObject()->SetActive(target != nullptr);
}

void MobManager::EndTut() {
    tutorial_step::Record(tutorial_step::kFirstMatch);
    isTutGacha = false;
    for (const auto& stand : npcGachas)
        if (stand) stand->isTut = false;
}

}  // namespace game
