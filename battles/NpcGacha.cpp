#include "battles/NpcGacha.h"

#include <algorithm>

#include "battles/MobManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/PlayerController.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/Tutorial.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

// Only the player's walking figure opens a stand; walkers and anything else pass by.
PlayerController* Figure(engine::Collider* other) {
    return other ? other->gameObject()->GetComponentInParent<PlayerController>() : nullptr;
}

// A guide that keeps the offers away runs: the go-to-play guide or the stand tutorial.
bool GuideRuns(const MobManager* mobs) { return mobs && (mobs->isTutPlay || mobs->isTutGacha); }

void ShowGate(bool isShow) {
    UiMainLobby* lobby = GameManager::Instance ? GameManager::Instance->MainLobby() : nullptr;
    if (lobby) UiSwitch::SetActive(lobby->objGate, isShow);
}

bool CollectionOpen(const UiController& screens) {
    return screens.shopGachaCharacter && screens.shopGachaCharacter->activeInHierarchy();
}

// Runs `timer` down; while another popup of the world shows it does not go under the hold time.
void CountDown(float& timer, const BalloonRacingController& mode) {
    timer -= engine::Time::deltaTime();
    if (mode.isShowPopup && timer < NpcGacha::kHoldSeconds) timer = NpcGacha::kHoldSeconds;
}

// The world's own popup timer waits at least the hold time after a stand's offer.
void PutOffWorldPopup(BalloonRacingController& mode) {
    mode.checkTimeShowPopup = std::max(mode.checkTimeShowPopup, NpcGacha::kHoldSeconds);
}

}  // namespace

const char* NpcGacha::LuckContent() const { return IsPet() ? "Gacha pet x2 luck" : "Gacha skin x2 luck"; }

// The joystick the stand took away comes back, so the player can walk on.
void NpcGacha::EndTut() {
    if (PlayerDataManager* data = PlayerDataManager::Instance) data->SetTutGacha(1);
    if (engine::Joystick* stick = PlayerController::MovementJoystick()) stick->EnableJoystick();
    MobManager* mobs = MobManager::Instance.get();
    if (!mobs) return;
    mobs->isTutGacha = false;
    mobs->EndTut();
}

// The stand tutorial points at the stand's popup in place of its instruction line.
void NpcGacha::ShowStandHint() {
    Tutorial* tutorial = Tutorial::Current();
    if (!tutorial) return;
    UiSwitch::SetActive(tutorial->objHandGacha, true);
    UiSwitch::SetShown(tutorial->txtTut, false);
}

void NpcGacha::OnEnable() { timeCheckShow = kOfferSeconds; }

void NpcGacha::OnTriggerEnter(engine::Collider* other) {
    PlayerController* figure = Figure(other);
    const MobManager* mobs = MobManager::Instance.get();
    UiController* screens = GameManager::Screens();
    if (!figure || !screens || isTut || (mobs && mobs->isTutBattle)) return;
    if (mobs && mobs->isTutGacha) {
        if (engine::Joystick* stick = PlayerController::MovementJoystick()) stick->DisableJoystick();
        ShowStandHint();
    }
    screens->ShowUiGacha(true, this);
    if (!GuideRuns(mobs)) isCheckShow = true;
    figure->isOpenGacha = true;
    ShowGate(false);
}

void NpcGacha::OnTriggerExit(engine::Collider* other) {
    PlayerController* figure = Figure(other);
    if (!figure) return;
    if (UiController* screens = GameManager::Screens()) screens->ShowUiGacha(false, nullptr);
    isCheckShow = false;
    timeShowX2Luck = std::max(timeCheckShow, kMinPendingSeconds);
    if (!GuideRuns(MobManager::Instance.get())) isShowPopup = true;
    figure->isOpenGacha = false;
    ShowGate(true);
}

void NpcGacha::Update() {
    if (!isCheckShow) return;
    BalloonRacingController* mode = BalloonRacingController::Current();
    UiController* screens = GameManager::Screens();
    if (!mode || !screens || mode->typeMap != TypeMap::MapAll) return;
    if (isShowPopup)
        OfferPending(*mode, *screens);
    else
        OfferInZone(*mode, *screens);
}

// The first offer after re-entering the zone: half of the time a bonus bubble instead.
void NpcGacha::OfferPending(BalloonRacingController& mode, UiController& screens) {
    CountDown(timeShowX2Luck, mode);
    if (timeShowX2Luck >= 0) return;
    if (CollectionOpen(screens))
        isCheckShow = false;
    else if (engine::Random::Range(0, 100) >= kBubbleFrom)
        screens.ShowBubble(engine::Random::Range(kBubbleFirst, kBubbleEnd), true);
    else
        ShowLuck(mode, screens);
    PutOffWorldPopup(mode);
    timeCheckShow = kOfferSeconds;
    isShowPopup = false;
}

void NpcGacha::OfferInZone(BalloonRacingController& mode, UiController& screens) {
    CountDown(timeCheckShow, mode);
    if (timeCheckShow > 0) return;
    timeCheckShow = kOfferSeconds;
    if (CollectionOpen(screens)) {
        isCheckShow = false;
        return;
    }
    ShowLuck(mode, screens);
    PutOffWorldPopup(mode);
}

void NpcGacha::ShowLuck(BalloonRacingController& mode, UiController& screens) const {
    screens.OpenPopupLuck(true, IsPet(), LuckContent());
    mode.isShowPopup = true;
}

}  // namespace game
