/*
 * Floats a money label upward from its anchor with a random sideways offset, then hides it; each
 * SetMoney call restarts the same label rather than adding another.
 */
#include "screens/UiAddMoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void UiAddMoney::SetMoney(const std::string& text) {
    if (txtMoney) txtMoney->text = text;
    const engine::Vector3 anchor = point ? point->position() : transform()->position();
    const engine::Vector3 start{anchor.x + engine::Random::Range(-kSpread, kSpread), anchor.y, anchor.z};
    transform()->SetPosition(start);
    target = start + engine::Vector3{0, kRise, 0};
    gameObject()->SetActive(true);
    isUpdate = true;
}

void UiAddMoney::Update() {
    if (!isUpdate) return;
    const engine::Vector3 now =
        engine::Vector3::MoveTowards(transform()->position(), target, kSpeed * engine::Time::deltaTime());
    transform()->SetPosition(now);
    // Ends when less than 1 unit remains: with a target height of 100, 99 goes on and 99.5 stops.
    if (target.y < now.y + 1) {
        isUpdate = false;
        gameObject()->SetActive(false);
    }
}

}  // namespace game
