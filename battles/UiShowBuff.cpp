/*
 * Offers boosts that are paid for by watching an advert. SetInitPump or SetInitRacing opens a
 * showing and stores its draw in itemShowBuffs; OnReward asks for the advert, and its callback Pay
 * hands out the stored item. A race boost goes on to UiRacing::SetReward, while a pump boost acts
 * on the player's balloon and then closes as a refusal does, through OnClickNoTks. The counter
 * `showing` and the flag isOpen tie a payment to the offer it was made for.
 */
#include "battles/UiShowBuff.h"

#include <fmt/format.h>

#include "battles/PumpBalloon.h"
#include "battles/UiBattleTime.h"
#include "battles/UiRacing.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "framework/ZephyrExtensions.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "gameplay/RotationJoystick.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"
#include "screens/UiTop.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

void ShowTopBar() {
    const UiController* screens = GameManager::Screens();
    if (!screens || !screens->UiTop) return;
    UiSwitch::SetShown(screens->UiTop, true);
    UiSwitch::SetShown(screens->UiTop->btnSetting, true);
}

int DrawIndex(std::size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }

}  // namespace

UiShowBuff* UiShowBuff::Find() {
    const UiController* screens = GameManager::Screens();
    const engine::GameObject* picker = screens ? screens->UiShowBuff.get() : nullptr;
    return picker ? picker->GetComponent<UiShowBuff>() : nullptr;
}

void UiShowBuff::Start() {
    const engine::Ref<UiShowBuff> self(this);
    for (std::size_t i = 0; i < btnBuffs.size(); ++i)
        if (btnBuffs[i]) btnBuffs[i]->onClick.AddListener([self, i] {
            if (UiShowBuff* picker = self.get()) picker->OnReward(static_cast<int>(i));
        });
    if (btnNoTks) btnNoTks->onClick.AddListener([self] {
        if (UiShowBuff* picker = self.get()) picker->OnClickNoTks();
    });
}

// The joystick's rotation stays locked while the picker shows; OnDisable releases it however the
// picker was closed.
void UiShowBuff::OnEnable() { RotationJoystick::isLockRotate = true; }

void UiShowBuff::OnDisable() {
    RotationJoystick::isLockRotate = false;
    isOpen = false;
}

// ---- Offers ----

void UiShowBuff::Offer(std::size_t button, const ItemBuff& item) {
    // The item is stored even without a button to draw it on, because Pay reads itemShowBuffs and
    // not the button. `button` must be within that array.
    itemShowBuffs[button] = item;
    engine::Button* shown = button < btnBuffs.size() ? btnBuffs[button].get() : nullptr;
    if (engine::Image* image = shown ? shown->GetComponent<engine::Image>() : nullptr) image->sprite = item.bg;
}

// One pump boost, drawn before the shuffle, is left out; the first two of the rest are offered.
void UiShowBuff::SetInitPump() {
    // A new number voids payments asked for in earlier showings.
    ++showing;
    isOpen = true;
    std::vector<ItemBuff> deck = itemBuffs;
    const int left = DrawIndex(deck.size());
    ZephyrExtensions::Shuffle(deck);
    // With three boosts one goes and two remain, just enough for the two offers. The test skips an
    // empty list, where there is nothing to erase.
    if (left < static_cast<int>(deck.size())) deck.erase(deck.begin() + left);
    if (deck.size() < itemShowBuffs.size())
        engine::Debug::LogError(fmt::format("UiShowBuff: {} pump boosts, three are needed", itemBuffs.size()));
    for (std::size_t i = 0; i < itemShowBuffs.size() && i < deck.size(); ++i) Offer(i, deck[i]);
    if (panel) panel->SetEnabled(true);
    UiSwitch::SetShown(btnNoTks, true);
}

// Draws without replacement, so one entry is not offered twice: from four boosts the first pick is
// among 0 to 3 and the second among 0 to 2. The decline button is hidden, as the HUD's fight
// button starts the race without a boost.
void UiShowBuff::SetInitRacing() {
    ++showing;
    isOpen = true;
    UiSwitch::SetShown(btnNoTks, false);
    std::vector<ItemBuff> deck = itemRacingBuffs;
    int pick = DrawIndex(deck.size());
    ZephyrExtensions::Shuffle(deck);
    for (std::size_t i = 0; i < itemShowBuffs.size() && !deck.empty(); ++i) {
        Offer(i, deck[static_cast<std::size_t>(pick)]);
        deck.erase(deck.begin() + pick);
        pick = DrawIndex(deck.size());
    }
    if (itemRacingBuffs.size() < itemShowBuffs.size())
        engine::Debug::LogError(fmt::format("UiShowBuff: {} race boosts, two are needed", itemRacingBuffs.size()));
}

// ---- Taking or declining ----

void UiShowBuff::OnReward(int index) {
    if (index < 0 || index >= static_cast<int>(itemShowBuffs.size())) {
        engine::Debug::LogWarning(fmt::format("UiShowBuff: no offer {}", index));
        return;
    }
    const engine::Ref<UiShowBuff> self(this);
    // The showing is noted at the tap, since the callback may come after the picker has closed or
    // reopened.
    const int asked = showing;
    ZephyrAdManager::ShowAdsReward(
        [self, asked, index] {
            if (UiShowBuff* picker = self.get()) picker->Pay(asked, static_cast<std::size_t>(index));
        },
        kPlacement, true);
}

// Gives nothing unless the same showing is still open: an advert begun in showing 3 is void once
// showing 4 has opened.
void UiShowBuff::Pay(int showingPaid, std::size_t index) {
    const TypeShowBuff type = itemShowBuffs[index].typeShowBuff;
    if (showingPaid != showing || !isOpen || !gameObject()->activeInHierarchy()) {
        engine::Debug::LogWarning(fmt::format("UiShowBuff: a payment for {} after its offer closed gives nothing",
                                              TypeShowBuffName(type)));
        return;
    }
    // Cleared before anything is given, so a second payment for this showing finds it closed.
    isOpen = false;
    ShowTopBar();
    PlaySound(SoundManager::GameSound::PickBuff);
    // Race boosts earn no gems here; UiRacing pays them at each use.
    if (!IsPumpBuff(type)) {
        Offer(index, itemShowBuffs[index]);
        gameObject()->SetActive(false);
        if (UiRacing* hud = UiRacing::Find()) hud->SetReward(type);
        return;
    }
    if (type == TypeShowBuff::X2_Balloon) AddBalloon();
    if (type == TypeShowBuff::X2_SizeBalloon) X2SizeBalloon();
    if (type == TypeShowBuff::Shield_Balloon) ShieldBalloon();
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddGem(kGems, "");
    OnClickNoTks();
}

// Closes the picker for a refusal and after a pump boost alike. In the pump phase it also opens
// the battle clock with kPumpSeconds.
void UiShowBuff::OnClickNoTks() {
    gameObject()->SetActive(false);
    BalloonRacingController* mode = BalloonRacingController::Current();
    if (mode && mode->isPump) {
        if (UiController* screens = GameManager::Screens()) screens->OpenUiBattleTime(kPumpSeconds, true);
        ShowTopBar();
    }
    if (mode) mode->isInGame = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// ---- Pump boosts on the player's balloon ----

PumpBalloon* UiShowBuff::PlayerBalloon() {
    const BalloonRacingController* mode = BalloonRacingController::Current();
    PumpBalloon* pump = mode && mode->playerBattle ? PumpBalloon::Of(*mode->playerBattle) : nullptr;
    if (!pump) engine::Debug::LogWarning("UiShowBuff: no battle balloon for the boost");
    return pump;
}

void UiShowBuff::AddBalloon() {
    if (PumpBalloon* pump = PlayerBalloon()) {
        pump->CreateBalloon();
        pump->SetIcon(iconRewards[0]);
    }
}

void UiShowBuff::X2SizeBalloon() {
    PumpBalloon* pump = PlayerBalloon();
    if (!pump) return;
    pump->SetX2SizeBalloon();
    // Read after SetX2SizeBalloon, so the clock gets the size that call left.
    if (UiBattleTime* clock = UiBattleTime::Find()) clock->maxSize = pump->GetSizeBalloon();
    pump->SetIcon(iconRewards[1]);
}

void UiShowBuff::ShieldBalloon() {
    if (PumpBalloon* pump = PlayerBalloon()) {
        pump->isShieldBalloon = true;
        pump->SetIcon(iconRewards[2]);
    }
}

// Ids other than 0 and 1, negative ones included, give the third icon, so the index stays in
// range.
const engine::Sprite& UiShowBuff::GetIcon(int id) const { return iconRewards[id == 0 ? 0 : id == 1 ? 1 : 2]; }

}  // namespace game
