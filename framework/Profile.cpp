#include "framework/Profile.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "screens/UiAddMoney.h"
#include "screens/UiController.h"
#include "screens/UiTop.h"

namespace game {
namespace {

// The gateway the wallet works through; null (logged) before it is created.
PlayerDataManager* Data() {
    if (PlayerDataManager::Instance == nullptr) engine::Debug::LogError("Profile: PlayerDataManager is not created");
    return PlayerDataManager::Instance;
}

// The rising "+n" by the currency bar's gem counter, when the bar is up.
void FlashGem(const std::string& text) {
    GameManager* manager = GameManager::Instance;
    if (!manager || !manager->UiController || !manager->UiController->UiTop) return;
    if (UiAddMoney* gem = manager->UiController->UiTop->gem) gem->SetMoney(text);
}

// The stored count plus the amount, held at the int's ends, so that a hostile saved count cannot overflow.
int Sum(int stored, int amount) {
    const long long sum = static_cast<long long>(stored) + amount;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int Profile::GetGold() {
    PlayerDataManager* data = Data();
    return data ? data->GetGold() : 0;
}

int Profile::GetGem() {
    PlayerDataManager* data = Data();
    return data ? data->GetGem() : 0;
}

int Profile::GetKey() {
    PlayerDataManager* data = Data();
    return data ? data->GetKey() : 0;
}

std::string Profile::GetMoney() {
    PlayerDataManager* data = Data();
    return data ? data->GetMoney() : "0";
}

void Profile::AddGold(int amount, std::string_view /*label*/) {
    PlayerDataManager* data = Data();
    if (!data) return;
    data->SetGold(Sum(data->GetGold(), amount));
    data->actionUITop.Invoke(TypeItem::Coin);
}

void Profile::AddGem(int amount, std::string_view /*label*/) {
    PlayerDataManager* data = Data();
    if (!data) return;
    FlashGem(GemFlashText(amount));
    data->SetGem(Sum(data->GetGem(), amount));
    data->actionUITop.Invoke(TypeItem::Gem);
}

void Profile::AddKey(int amount, std::string_view /*label*/) {
    PlayerDataManager* data = Data();
    if (!data) return;
    data->SetKey(Sum(data->GetKey(), amount));
    if (amount == 1) data->actionUITop.Invoke(TypeItem::Key);
}

void Profile::AddMoney(std::string_view total, std::string_view /*label*/) {
    PlayerDataManager* data = Data();
    if (!data) return;
    data->SetMoney(total);
    data->actionUITop.Invoke(TypeItem::Coin);
}

std::string Profile::GemFlashText(int amount) { return amount >= 0 ? "+" + std::to_string(amount) : std::to_string(amount); }

}  // namespace game
