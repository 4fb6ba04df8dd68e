/*
 * Runs the popup of a gacha stand. Showing it reads the player's gems and refills price and odds
 * from the kept stand; UpdateBgBtnGem repeats that refill after a gem roll. Both roll buttons draw
 * through Gacha and hand the item to OpenGacha, one for gems and one after a rewarded advert.
 * gemHave is a working copy that decides whether the price can be paid, while the balance itself
 * changes through Profile.AddGem.
 */
#include "economy/UiGacha.h"

#include <string>

#include "battles/MobManager.h"
#include "battles/NpcGacha.h"
#include "economy/DataGacha.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/PlayerController.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

std::string Percent(float value) { return engine::FormatFloat(value) + "%"; }

bool StandTutorial() { return MobManager::Instance && MobManager::Instance->isTutGacha; }

const DataGacha* Catalogue() { return GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr; }

template <class Handler>
void Bind(const engine::Ref<engine::Button>& button, UiGacha* popup, Handler handler) {
    if (!button) return;
    engine::Ref<UiGacha> self(popup);
    // The handler is a member pointer called on whatever the Ref yields at tap time, and a null
    // popup is skipped.
    button->onClick.AddListener([self, handler] {
        if (UiGacha* target = self.get()) (target->*handler)();
    });
}

}  // namespace

void UiGacha::Bind() {
    // OnEnable calls this at every showing, so without the flag each reopening would add another
    // listener and one tap would roll several times.
    if (bound) return;
    bound = true;
    // The qualification is needed: inside the class, plain Bind finds this member function and
    // hides the free template.
    game::Bind(btnGem, this, &UiGacha::OnClickGachaGem);
    game::Bind(btnVideo, this, &UiGacha::OnClickGachaVideo);
    game::Bind(btnClose, this, &UiGacha::OnClickClose);
    if (btnGacha) btnGacha->onClick.AddListener([] {
        if (UiMainLobby* lobby = GameManager::Instance ? GameManager::Instance->MainLobby() : nullptr) lobby->OnClickShopGacha();
    });
}

void UiGacha::OnEnable() {
    Bind();
    gemHave = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetGem() : 0;
    // Needs gemHave from the line above, since it compares that with the price.
    UpdateBgBtnGem();
    isShow = true;
    RefreshCloseButton();
    if (UiController* screens = GameManager::Screens()) screens->SetLayer(0);
    UiSwitch::SetShown(btnGacha, true);
}

void UiGacha::OnDisable() {
    isShow = false;
    if (UiController* screens = GameManager::Screens()) screens->SetLayer(1);
    LevelManager* level = LevelManager::Instance();
    BalloonRacingController* mode = level ? level->balloonRacing.get() : nullptr;
    // Clears the figure's open flag however the popup was hidden, not just through the close
    // button.
    if (PlayerController* figure = mode ? mode->playerController.get() : nullptr) figure->isOpenGacha = false;
}

void UiGacha::RefreshCloseButton() {
    const MobManager* mobs = MobManager::Instance.get();
    // The button is hidden during either tutorial, so the popup cannot be closed with it; without
    // a MobManager it is shown.
    UiSwitch::SetShown(btnClose, !(mobs && (mobs->isTutGacha || mobs->isTutPlay)));
}

void UiGacha::ShowPopupGacha(game::NpcGacha* stand) {
    // With no stand the previous contents stay as they were.
    if (!stand) return;
    NpcGacha = stand;
    typeEquipment = stand->typeEquipment;
    isVideo = stand->isVideo;
    percentLegend = stand->percentLegend;
    percentRare = stand->percentRare;
    percentCommon = stand->percentCommon;
    // The odds shown are the draw's own, whatever the stand was authored to say.
    const DataGacha::TierOdds odds = DataGacha::Odds(isVideo);
    UiSwitch::SetText(txtLegendary, Percent(odds.legend));
    UiSwitch::SetText(txtRare, Percent(odds.rare));
    UiSwitch::SetText(txtCommon, Percent(odds.common));
    // A video stand hides the whole common row, not only its number, by switching off the text's
    // parent.
    UiSwitch::SetParentShown(txtCommon, !isVideo);
    const bool free = StandTutorial();
    // Zero passes the gemHave check for any balance that is not negative, so the tutorial roll
    // goes through the normal gem path.
    numberGem = free ? 0 : stand->numberGem;
    UiSwitch::SetText(txtGem, free ? std::string(kFree) : std::to_string(numberGem));
    RefreshCloseButton();
}

void UiGacha::UpdateBgBtnGem() {
    // Refilled first so the comparison uses the current price. With 30 gems and a price of 50 the
    // sprite is 0; with exactly 50 it is 1.
    ShowPopupGacha(NpcGacha.get());
    engine::Image* image = btnGem ? btnGem->GetComponent<engine::Image>() : nullptr;
    if (image) image->sprite = sprites[gemHave < numberGem ? 0 : 1];
}

const ItemGacha* UiGacha::Gacha(bool isVip) const {
    const DataGacha* gacha = Catalogue();
    return gacha ? gacha->Roll(typeEquipment, isVip) : nullptr;
}

void UiGacha::OnClickGachaGem() {
    if (gemHave < numberGem) return;
    ButtonSound();
    // The draw comes before the payment, so an empty result costs nothing.
    if (const ItemGacha* item = Gacha(isVideo)) {
        ButtonSound();
        // Held in a local so the working copy and the profile drop by the same amount, even if
        // numberGem changes in between.
        const int price = numberGem;
        gemHave -= price;
        if (UiController* screens = GameManager::Screens()) screens->OpenGacha(typeEquipment, isVideo, *item);
        if (GameManager* manager = GameManager::Instance) manager->Profile.AddGem(-price, "gacha");
    }
    // 70 gems less a price of 50 leave 20, so the button turns to its cannot-pay sprite here.
    UpdateBgBtnGem();
}

void UiGacha::OnClickGachaVideo() {
    engine::Ref<UiGacha> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            UiGacha* popup = self.get();
            if (!popup) return;
            // Drawn when the reward arrives, so the popup's kind at that moment counts. No item
            // means no gems either.
            const ItemGacha* item = popup->Gacha(popup->isVideo);
            if (!item) {
                engine::Debug::Log("Null roi");
                return;
            }
            if (UiController* screens = GameManager::Screens()) screens->OpenGacha(popup->typeEquipment, popup->isVideo, *item);
            if (GameManager* manager = GameManager::Instance) manager->Profile.AddGem(kVideoGems, "video");
        },
        kVideoPlacement, true);
}

void UiGacha::OnClickClose() {
    gameObject()->SetActive(false);
    ButtonSound();
}

}  // namespace game
