/*
 * Flies a coin across the screen frame by frame. Awake fixes the destination and starts the first
 * flight; SetCoinMove starts later ones without reading the destination again. Update moves the
 * coin according to two flags, isMoveDich for the flight and isCoinCreate for its first phase, and
 * deactivates the object on arrival.
 */
#include "screens/CoinMoveUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "screens/UiController.h"
#include "screens/UiTop.h"

namespace game {

void CoinMoveUI::Awake() {
    GameManager* manager = GameManager::Instance;
    if (manager) manager->AddMoneyUi(this);
    const UiTop* bar = manager && manager->UiController ? manager->UiController->UiTop.get() : nullptr;
    if (const engine::Transform* counter = bar ? bar->GetPosCoin() : nullptr)
        posDich = counter->localPosition() + engine::Vector3{-kDestinationShift, 0, 0};
    SetCoinMove();
}

void CoinMoveUI::SetCoinMove() {
    isCoinCreate = true;
    isMoveDich = true;
    posCong = {engine::Random::Range(-kBurstRange, kBurstRange), engine::Random::Range(-kBurstRange, kBurstRange), 0};
    transform()->SetLocalPosition(posCong);
}

void CoinMoveUI::Update() {
    if (!isMoveDich) return;
    bool hide = false;
    // A level load cuts the flight short. Clearing the flag keeps a coin that is reactivated
    // without SetCoinMove still.
    if (GameManager::Instance && GameManager::Instance->IsLevelLoading()) {
        isMoveDich = false;
        hide = true;
    }
    const float step = engine::Time::deltaTime();
    const engine::Vector3 at = transform()->localPosition();
    if (isCoinCreate) {
        transform()->SetLocalPosition(engine::Vector3::MoveTowards(at, posCong, kBurstSpeed * step));
        if (engine::Vector3::Distance(transform()->localPosition(), posCong) < kBurstEnd) isCoinCreate = false;
    } else {
        transform()->SetLocalPosition(engine::Vector3::MoveTowards(at, posCong, kFlySpeed * step));
        // The waypoint advances after the coin has stepped towards its old position, so the coin
        // trails it at the same speed, about 33 units a frame at 60 frames per second.
        posCong = engine::Vector3::MoveTowards(posCong, posDich, kFlySpeed * step);
        if (transform()->localPosition() == posDich) {
            isMoveDich = false;
            hide = true;
        }
    }
    if (hide) gameObject()->SetActive(false);
}

}  // namespace game
