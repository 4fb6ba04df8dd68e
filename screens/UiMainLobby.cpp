/*
 * Runs the main HUD: the weight purchase panel, the tutorial hints, the height record, the gift
 * box and the buttons that open screens, ask for videos or change the map. Start ties the buttons
 * to their handlers. ChangeUiZone arranges the HUD for a map and, in the gym, lets CheckTut decide
 * from the recorded tutorial steps what is visible. A weight purchase changes the figure and the
 * stored data first and then calls UpdateUi, which draws the panel again from that data. The
 * manager, the data, the controller and the screens are looked up at each use and tested, since
 * they can be absent.
 */
#include "screens/UiMainLobby.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "economy/DataShopSkin.h"
#include "economy/DataUpgrade.h"
#include "economy/LuckyWheel.h"
#include "economy/ShopCharacter.h"
#include "economy/UiUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/input/Joystick.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/BuffReward.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/HeightText.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerController.h"
#include "screens/DataRewardEndGame.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiLose.h"
#include "screens/UiSwitch.h"
#include "screens/UiWin.h"
#include "services/AdManager.h"
#include "services/WaitingCanvas.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

constexpr float kUpgradeHintDelay = 5.0f;
constexpr int kVideoGems = 5;
constexpr float kGiftWaitSeconds = 15.0f;
// Ten minutes: a gift stamped at 12:00:00 is due again from 12:10:00.
constexpr std::chrono::seconds kGiftInterval{600};
constexpr int kGiftItemFrom = 80;  // of a draw from 0 to 99: a cosmetic one time in five

GameManager* Manager() { return GameManager::Instance; }
PlayerDataManager* Data() { return PlayerDataManager::Instance; }

BalloonRacingController* Controller() {
    LevelManager* level = LevelManager::Instance();
    return level ? level->balloonRacing.get() : nullptr;
}

// Null without a controller or when it holds no player; callers then skip the part that needs the
// figure.
Player* GymFigure() {
    BalloonRacingController* controller = Controller();
    return controller ? controller->player.get() : nullptr;
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// The shop's weights tab shows a weight bought here.
void ReloadShopWeights() {
    if (UiController* ui = GameManager::Screens(); ui && ui->ShopCharacter) ui->ShopCharacter->ReloadLayout(TypeEquipment::Item);
}

void AddGems(int amount) {
    if (GameManager* manager = Manager()) manager->Profile.AddGem(amount, "video");
}

// The frame and the frame's parent.
template <class T>
void ShowFrameAndParent(const engine::Ref<T>& component) {
    // An object is visible only while its parents are active, so two levels above the component
    // are switched on. The component's own object is not touched.
    if (!component) return;
    engine::Transform* frame = component->transform()->parent();
    if (!frame) return;
    frame->gameObject()->SetActive(true);
    if (engine::Transform* group = frame->parent()) group->gameObject()->SetActive(true);
}

void SetJoystickShown(bool shown) {
    UiController* ui = GameManager::Screens();
    if (ui) UiSwitch::SetActive(ui->joystickControl, shown);
}

std::string Upper(std::string text) {
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The Air upgrade's muscle factor: its value at max(0, level - 1); 1 without a table.
std::string GainFactor(const DataUpgrade* table, PlayerDataManager& data) {
    const std::vector<float>* values = table ? &table->GetXAir().value : nullptr;
    if (!values || values->empty()) return "1";
    const int level = data.GetDataUpgrade("Air");
    // Levels 0 and 1 both read entry 0 and level 4 reads entry 3; with ten entries, a level of 15
    // stays at entry 9.
    const auto at = static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(values->size()) - 1));
    return Helper::FormatGeneral((*values)[at]);
}

void ShowIcon(const engine::Ref<engine::Image>& image, const DataMuscleUp::ItemWeight& weight) {
    if (!image) return;
    image->sprite = weight.icon;
    // Goes back to full scale so that an earlier scaling does not carry over to the new picture,
    // whose size then follows its sprite.
    image->transform()->SetLocalScale(engine::Vector3::one());
    image->SetNativeSize();
}

}  // namespace

// ---- Life ----

void UiMainLobby::Start() {
    Bind(btnLuckySpin, &UiMainLobby::OnClickBtnSpin);
    Bind(btnSkin, &UiMainLobby::OnClickShopSkin);
    Bind(btnSetting, &UiMainLobby::OnClickBtnSetting);
    Bind(btnGift, &UiMainLobby::OnClickBtnGift);
    Bind(btnBuy, &UiMainLobby::OnClickBuy);
    Bind(btnBuyVideo, &UiMainLobby::OnClickBuyVideo);
    Bind(btnBattle, &UiMainLobby::OnClickBattle);
    Bind(btnUpgrade, &UiMainLobby::OnClickUpgrade);
    Bind(btnDoubleHand, &UiMainLobby::OnClickDoubleHand);
    Bind(btnAutoClick, &UiMainLobby::OnClickAutoClick);
    Bind(btnX2Click, &UiMainLobby::OnClickX3Click);
    Bind(btnSellX3, &UiMainLobby::OnClickSellX5);
    Bind(btnGems, &UiMainLobby::OnClickGem);
    Bind(btnHome, &UiMainLobby::OnClickHome);
    Bind(btnLifting, &UiMainLobby::OnClickLifting);
    Bind(btnPlay, &UiMainLobby::OnClickPlayLobby);
    Bind(btnBxhGlobal, &UiMainLobby::OnClickBxhGlobal);
    Bind(btnChestKey, &UiMainLobby::OnClickChestKey);
    Bind(btnMoreGame, &UiMainLobby::OnClickMoreGame);
    if (Data()) UiSwitch::SetText(txtNumberMuscle, Data()->GetDataMuscle());
    // Kept for the record marker; SetHighScoreTarget fetches it itself when it runs before this.
    if (imgHighScoreRecord) rectHighScoreRecord = imgHighScoreRecord->rectTransform();
}

// Takes a pointer to a member so that one listener serves all the buttons. The listener holds a
// Ref and tests it at the click, so a click after the HUD is gone does nothing. A button the scene
// does not provide is skipped.
void UiMainLobby::Bind(const engine::Ref<engine::Button>& button, void (UiMainLobby::*handler)()) {
    if (!button) return;
    engine::Ref<UiMainLobby> self(this);
    button->onClick.AddListener([self, handler] {
        if (UiMainLobby* hud = self.get()) (hud->*handler)();
    });
}

void UiMainLobby::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The panel is filled on the first call, even one that hides the HUD. After that, whatever
    // changes the weights has to call UpdateUi itself.
    if (!isInitItemUpgrade) {
        UpdateUi();
        isInitItemUpgrade = true;
    }
    if (!isShow) {
        UiSwitch::SetShown(btnHide, false);
        return;
    }
    // IsShowGift can store a new time stamp as it answers, so it is asked only when the HUD is
    // really shown.
    UiSwitch::SetShown(btnGift, IsShowGift());
}

// ---- Arrangement ----

void UiMainLobby::ChangeUiZone(TypeMap typeMap) {
    // Applies only what the new map needs and leaves the rest of the HUD as the last map left it.
    // Matching and BalloonRacing change nothing.
    switch (typeMap) {
        case TypeMap::Lobby: {
            ActiveUiMapTycoon(false);
            UiController* ui = GameManager::Screens();
            if (ui && ui->joystickControl) {
                // A stick with a Joystick component is enabled through that component; without
                // one, the object itself is activated.
                if (auto* stick = ui->joystickControl->GetComponent<engine::Joystick>())
                    stick->EnableJoystick();
                else
                    ui->joystickControl->SetActive(true);
            }
            // Closed here so that neither result screen stays up over the lobby.
            if (ui && ui->UiWin) ui->UiWin->Show(false, true);
            if (ui && ui->UiLose) ui->UiLose->Show(false, true);
            return;
        }
        case TypeMap::Lifting:
            SetJoystickShown(false);
            UiSwitch::SetShown(btnPush, false);
            CheckTut();
            UiSwitch::SetActive(objTxt, tutorial_step::IsDone(tutorial_step::kTapToLift));
            // Done on the first visit to the gym only: the upgrade items are loaded and the record
            // marker is placed. Later visits skip both.
            if (!isInit) {
                if (UiController* ui = GameManager::Screens(); ui && ui->UiUpgrade) ui->UiUpgrade->LoadItem();
                isInit = true;
                SetHighScoreTarget();
            }
            return;
        case TypeMap::MapAll:
            if (GameManager* manager = Manager()) UiSwitch::SetShown(manager->btnWeightLifting, false);
            ActiveUiLobby(false);
            return;
        case TypeMap::Matching:
        case TypeMap::BalloonRacing: return;
    }
}

// `isValue` reaches only the elements of objUiMapTycoon. The joystick and the gacha button go on
// and the battle button goes off for either value.
void UiMainLobby::ActiveUiMapTycoon(bool isValue) {
    SetJoystickShown(true);
    UiSwitch::SetShown(btnShopGacha, true);
    UiSwitch::SetShown(btnBattle, false);
    if (BalloonRacingController* controller = Controller(); controller && controller->isShow_Icon_Gem) UiSwitch::SetShown(btnGems, true);
    for (const auto& element : objUiMapTycoon) UiSwitch::SetActive(element, isValue);
}

void UiMainLobby::ActiveUiLobby(bool isActive) {
    for (const auto& element : uiActive) UiSwitch::SetActive(element, isActive);
    // Has to follow the loop, since switching the group on could bring back buy parts that have
    // nothing left to sell.
    if (IsLastWeightBought()) HideBuyParts();
    // Follows the loop for the same reason: the home button stays off until the battle button step
    // is recorded.
    if (!tutorial_step::IsDone(tutorial_step::kBattleButton)) UiSwitch::SetShown(btnHome, false);
}

// ---- Weight panel ----

void UiMainLobby::SetShowItem(const DataMuscleUp& dataMuscle, const DataUpgrade* dataUpgrade, PlayerDataManager& dataManager,
                              int index) {
    // `index` is the last weight bought, while the weight in use comes from the stored data, and
    // the two can differ. With ten weights and index 3, weight 4 is on sale and weight 5 is
    // queued. With index 8, weight 9 is on sale and the queue is hidden, because 8 + 2 = 10. With
    // index 9 the buy parts go.
    const int count = dataMuscle.Count();
    if (count == 0) {
        engine::Debug::LogError("UiMainLobby: the weights table is empty");
        return;
    }
    const int inUse = dataManager.GetDataIdItemUse();
    const DataMuscleUp::ItemWeight& used = dataMuscle.GetItemWeight(inUse);
    // Multiplies both the gain in use and the gain on sale, so the two figures on the panel can be
    // compared.
    const std::string factor = GainFactor(dataUpgrade, dataManager);
    if (index < count - 1) {
        const DataMuscleUp::ItemWeight& next = dataMuscle.GetItemWeight(index + 1);
        ShowIcon(iconItemBuy, next);
        if (count == index + 2)
            UiSwitch::SetParentShown(iconItemQueue, false);
        else
            ShowIcon(iconItemQueue, dataMuscle.GetItemWeight(index + 2));
        UiSwitch::SetText(txtNameItemBuy, Upper(next.nameItem));
        UiSwitch::SetText(txtNumberCoinBuy, Calculation::FormatValue(next.moneyBuy));
        UiSwitch::SetText(txtNumberMuscleUp, Calculation::FormatValue(Calculation::MultiplyDecimal(next.numberMuscleUp, factor)));
    } else {
        HideBuyParts();
        UiSwitch::SetText(txtNumberMuscleUp, Calculation::FormatValue(Calculation::MultiplyDecimal(used.numberMuscleUp, factor)));
    }
    const std::string gain = Calculation::MultiplyDecimal(used.numberMuscleUp, factor);
    // The manager keeps the plain product; only the labels get the formatted text.
    if (GameManager* manager = Manager()) manager->moneyEndGame = gain;
    ShowItemInUse(used, gain);
    // With the last weight bought, the figure is also given the weight in use here; before that,
    // this method changes only the panel.
    if (index >= count - 1) {
        if (Player* figure = GymFigure()) {
            figure->indexItem = inUse;
            figure->InitItemWeight(dataMuscle, figure->indexItem);
        }
    }
    // The next price may have changed, so whether the player can pay it is worked out again.
    SetBgBuy();
}

void UiMainLobby::ShowItemInUse(const DataMuscleUp::ItemWeight& weight, const std::string& gain) {
    ShowIcon(iconItemUse, weight);
    UiSwitch::SetText(txtNameItemUse, Upper(weight.nameItem));
    UiSwitch::SetText(txtNumberMuscleUpUse, Calculation::FormatValue(gain));
}

bool UiMainLobby::IsLastWeightBought() const {
    const GameManager* manager = Manager();
    // Without a table the count is 0 and the test below compares with -1, so a stored weight of 0
    // already counts as the last. With ten weights, index 9 is the last.
    const int weights = manager && manager->DataMuscleUp ? manager->DataMuscleUp->Count() : 0;
    return Data() && Data()->GetDataIdItemWeight() >= weights - 1;
}

// The buttons are hidden themselves, the two pictures through their parents, so that the frames
// around them go too.
void UiMainLobby::HideBuyParts() {
    UiSwitch::SetShown(btnBuy, false);
    UiSwitch::SetShown(btnBuyVideo, false);
    UiSwitch::SetParentShown(iconItemQueue, false);
    UiSwitch::SetParentShown(iconItemBuy, false);
}

// SetShowItem takes the weights and the player data by reference, so both are tested first. The
// upgrade table goes as a pointer and may be null, which gives a factor of 1.
void UiMainLobby::UpdateUi() {
    GameManager* manager = Manager();
    if (!manager || !manager->DataMuscleUp || !Data()) return;
    SetShowItem(*manager->DataMuscleUp, manager->DataUpgrade.get(), *Data(), Data()->GetDataIdItemWeight());
}

void UiMainLobby::SetBgBuy() {
    GameManager* manager = Manager();
    if (!manager || !manager->DataMuscleUp || !Data()) return;
    const DataMuscleUp& weights = *manager->DataMuscleUp;
    const int count = weights.Count();
    int bought = Data()->GetDataIdItemWeight();
    // Keeps bought + 1 inside the table: with ten weights and the last one bought, 9 becomes 8 and
    // weight 9 is priced. An empty table would give -2, so the count is tested below before the
    // table is read.
    if (bought + 1 >= count) bought = count - 2;
    Player* figure = GymFigure();
    if (!figure || count == 0) return;
    const bool affordable = figure->IsMoneyBuy(weights.GetItemWeight(bought + 1).moneyBuy);
    // The same index picks the button picture and the price material, so iconBuy and materials
    // both need the affordable look first.
    const std::size_t look = affordable ? 0 : 1;
    if (btnBuy)
        if (auto* image = btnBuy->GetComponent<engine::Image>()) image->sprite = iconBuy[look];
    if (txtNumberCoinBuy) txtNumberCoinBuy->fontMaterial = materials[look];
}

void UiMainLobby::SetNotifyUpgrade() {
    const BalloonRacingController* controller = Controller();
    // The mark is worked out only in the gym; on another map it keeps its last state.
    if (!controller || controller->typeMap != TypeMap::Lifting) return;
    const UiController* ui = GameManager::Screens();
    const Player* figure = GymFigure();
    // An empty text stands for no price to compare with, also when the upgrade panel is absent,
    // and turns the mark off.
    const std::string cheapest = ui && ui->UiUpgrade ? ui->UiUpgrade->GetMoneyUpgradeMin() : std::string();
    UiSwitch::SetActive(objIconNotify, figure && !cheapest.empty() && figure->IsMoneyBuy(cheapest));
}

// ---- Tutorial check and hints ----

void UiMainLobby::CheckTut() {
    // Goes through the steps in the order lift, sell, buy, free double hand, upgrade, and arranges
    // the HUD for the first one not yet recorded. Each earlier branch returns, so a later test can
    // count on the steps before it being done.
    BalloonRacingController* controller = Controller();
    UiController* ui = GameManager::Screens();
    GameManager* manager = Manager();
    Player* figure = GymFigure();
    // The lift, sell, buy and upgrade cases leave this true; the double-hand case and the finished
    // tutorial clear it.
    if (controller) controller->isTut = true;
    auto showTapHint = [manager] {
        if (manager) UiSwitch::SetActive(manager->objTxtTabGrow, true);
    };
    if (!tutorial_step::IsDone(tutorial_step::kTapToLift)) {
        if (ui) ui->TutGrow();
        return;
    }
    if (!tutorial_step::IsDone(tutorial_step::kSell)) {
        ShowTutSell(false);
        showTapHint();
        if (ui) ui->TutSell();
        return;
    }
    if (!tutorial_step::IsDone(tutorial_step::kBuyWeight)) {
        if (Tutorial* tutorial = Tutorial::Current()) {
            tutorial->Show();
            tutorial->SetActionShown(Tutorial::kBuyAction, true);
        }
        showTapHint();
        ShowTutBuy();
        return;
    }
    if (!tutorial_step::IsDone(tutorial_step::kFreeDoubleHand)) {
        if (controller) controller->isTut = false;
        UiSwitch::SetShown(btnSellX3, false);
        showTapHint();
        UiSwitch::SetParentShown(btnAutoClick, false);
        UiSwitch::SetShown(btnBuyVideo, false);
        ShowTutBuy();
        if (Tutorial* tutorial = Tutorial::Current()) tutorial->StartTutPopup();
        return;
    }
    // With this step recorded the whole gym HUD is shown. The open upgrade step is handled after
    // this block.
    if (tutorial_step::IsDone(tutorial_step::kUpgrade)) {
        if (tutorial_step::IsDone(tutorial_step::kFirstWin)) {
            UiSwitch::SetShown(btnHome, true);
            // The pointer stays with the home button until OnClickHome records the first use.
            UiSwitch::SetActive(objTutHome, !tutorial_step::IsDone(tutorial_step::kHomeButton));
        } else {
            UiSwitch::SetShown(btnHome, false);
        }
        if (controller) controller->isTut = false;
        ActiveTut(true);
        if (figure) figure->isTutSellDone = true;
        UiSwitch::SetShown(btnBattle, true);
        ShowFrameAndParent(btnSellX3);
        UiSwitch::SetShown(btnAutoClick, true);
        if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
        UiSwitch::SetShown(btnPlay, true);
        UiSwitch::SetShown(btnRole, true);
        UiSwitch::SetShown(btnGift, false);
        if (manager && manager->objTxtTabGrow) {
            manager->objTxtTabGrow->SetActive(true);
            if (figure) {
                // The old tween is killed before its handle is overwritten; otherwise each visit
                // to the gym would leave another one running on the same text.
                figure->tween.Kill();
                figure->tween = engine::TransformTweens::DOScale(manager->objTxtTabGrow->transform(), 1.0f, 1.0f)
                                    .SetLoops(-1, engine::LoopType::Yoyo)
                                    .SetEase(engine::Ease::Linear);
                figure->tween.Rewind();
                figure->tween.Play();
            }
        }
        if (manager) UiSwitch::SetShown(manager->btnWeightLifting, true);
        return;
    }
    if (manager) UiSwitch::SetShown(manager->btnWeightLifting, true);
    UiSwitch::SetShown(btnSellX3, true);
    UiSwitch::SetParentShown(btnSellX3, true);
    showTapHint();
    UiSwitch::SetShown(btnBuyVideo, true);
    UiSwitch::SetShown(btnBuy, true);
    // Has to follow the two lines that show the buy buttons, or they would stay up with nothing
    // left to sell.
    if (IsLastWeightBought()) HideBuyParts();
    UiSwitch::SetParentShown(btnAutoClick, false);
    // The upgrade frame is hidden while its hint is pending; ShowTutUpgrade brings it back.
    UiSwitch::SetParentShown(btnUpgrade, false);
    if (Tutorial* tutorial = Tutorial::Current()) tutorial->StartTutUpgrade(true, kUpgradeHintDelay);
    if (controller) controller->isTutUpgrade = false;
}

void UiMainLobby::ActiveTut(bool value) {
    for (const auto& element : objTut) UiSwitch::SetActive(element, value);
}

// `isShow` reaches only the tutorial objects; the frames around the sell button go on for either
// value.
void UiMainLobby::ShowTutSell(bool isShow) {
    for (const auto& element : objTutSell) UiSwitch::SetActive(element, isShow);
    ShowFrameAndParent(btnSellX3);
}

// Leaves the plain buy button as the one on offer. The parent of the sell button is shown although
// the button itself is hidden, so its frame stays in place.
void UiMainLobby::ShowTutBuy() {
    UiSwitch::SetShown(btnBuyVideo, false);
    UiSwitch::SetShown(btnSellX3, false);
    UiSwitch::SetParentShown(btnBuy, true);
    UiSwitch::SetParentShown(btnSellX3, true);
}

void UiMainLobby::ShowTutUpgrade() { UiSwitch::SetParentShown(btnUpgrade, true); }

void UiMainLobby::TutHandToPlay() {
    if (tutorial_step::IsDone(tutorial_step::kBattleButton)) {
        UiSwitch::SetActive(tutHandToPlay, false);
        return;
    }
    // Tells OnClickBattle that the hint is up, so that its click records the step and takes the
    // hint down.
    isTutPlay = true;
    UiSwitch::SetActive(tutHandToPlay, true);
}

// ---- Height record ----

void UiMainLobby::SetHighScoreTarget() {
    // Without a body record, a fresh record's heights.
    const DataSize record = (Data() ? Data()->GetDataSize() : std::nullopt).value_or(DataSize{});
    const float highScoreTarget = record.highScoreTarget;
    UiSwitch::SetText(txtHighScore, HeightText::GeneralLabel(record.highScore));
    UiSwitch::SetText(txtHighScoreRecord1, HeightText::RecordLabel(highScoreTarget));
    if (!rectHighScoreRecord && imgHighScoreRecord) rectHighScoreRecord = imgHighScoreRecord->rectTransform();
    Player* figure = GymFigure();
    // The labels are set by now. Only the marker needs the figure, so without one it stays where
    // it is.
    if (!rectHighScoreRecord || !figure || !figure->objFt) return;
    const float current = figure->GetHighScore();
    if (current == 0 || !std::isfinite(current)) return;  // no height to scale the marker by
    // Scales the height of objFt by the record over the current height: at y = 3, with a current
    // height of 150 and a record of 200, the marker goes to 3 x 200 / 150 = 4.
    rectHighScoreRecord->SetAnchoredPosition({0, figure->objFt->position().y * highScoreTarget / current});
}

// ---- Gift ----

bool UiMainLobby::IsShowGift() {
    // Answers whether the gift is due and, once the wait is over, stores the present time as it
    // does so. With a stamp eleven minutes old the first call gives true and the next one false,
    // so a caller should ask once and keep the answer.
    PlayerDataManager* data = Data();
    if (!data) return false;
    const std::string stamped = data->GetTimeLoginOpenGift();
    if (stamped.empty()) {
        // No stamp means that no gift has been taken. None is written here, so the answer stays
        // true until OnRewardGift writes the first one.
        isFistOpen = true;
        return true;
    }
    const Helper::DateTime now = Helper::Now();
    const std::optional<Helper::DateTime> last = Helper::ParseDateTime(stamped);
    // An unreadable stamp skips both tests below and is replaced by a fresh one at the end.
    if (!last) engine::Debug::LogWarning("UiMainLobby: unreadable gift time '" + stamped + "': the gift is due");
    if (last && *last > now) {
        // The device clock was set back: the stamp counts as now, so the wait starts afresh.
        data->SetTimeLoginOpenGift(Helper::FormatDateTime(now));
        return false;
    }
    if (last && now - *last < kGiftInterval) return false;
    data->SetTimeLoginOpenGift(Helper::FormatDateTime(now));
    return true;
}

void UiMainLobby::OnClickBtnGift() {
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, kGiftWaitSeconds);
    // The advert can outlast the HUD, so the reward holds a Ref and tests it before it pays.
    engine::Ref<UiMainLobby> self(this);
    std::function<void()> reward = [self] {
        if (UiMainLobby* hud = self.get()) hud->OnRewardGift();
    };
    StartCoroutine(AdManager::ShowAdsRewardRetry(std::move(reward), "video_reward_gift_box"));
}

// The first gift tries for a cosmetic, later ones one time in five; gold when none is left.
// The stamp and the gift are stored in one step.
void UiMainLobby::OnRewardGift() {
    PlayerDataManager* data = Data();
    if (!data) return;
    // Lives until the method returns, so the early return after a cosmetic is covered as well as
    // the gold.
    PlayerDataManager::Group group;
    data->SetTimeLoginOpenGift(Helper::FormatDateTime(Helper::Now()));
    UiSwitch::SetShown(btnGift, false);
    // std::exchange reads the first-gift flag and clears it in one go, so only one gift profits
    // from it. Otherwise the draws 80 to 99 try for a cosmetic, which is 20 in 100.
    const bool tryItem = std::exchange(isFistOpen, false) || engine::Random::Range(0, 100) >= kGiftItemFrom;
    if (tryItem && GiveGiftItem(*data)) return;
    // Reached when no cosmetic was tried or none was left; the amount is from 200 to 999.
    if (GameManager* manager = Manager()) manager->Profile.AddGold(engine::Random::Range(200, 1000), "gift_box");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

// A skin when one is left to give, else a hat: announced, owned and not worn.
bool UiMainLobby::GiveGiftItem(PlayerDataManager& data) {
    const int skin = GetIdSkin();
    const int hat = GetIdHat();
    RewardEndGame reward;
    reward.Type = skin != -1 ? TypeEquipment::Skin : TypeEquipment::Hat;
    reward.Id = skin != -1 ? skin : hat;
    // This is -1 only when neither a skin nor a hat was left; the caller then gives gold.
    if (reward.Id == -1) return false;
    // The call is ignored while another reward popup is up, but the item is still stored as owned
    // below.
    if (UiController* ui = GameManager::Screens()) ui->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
    data.SetOwnedSkin(reward.Type, reward.Id);
    return true;
}

int UiMainLobby::GetIdSkin() { return DrawGiftId(TypeEquipment::Skin); }
int UiMainLobby::GetIdHat() { return DrawGiftId(TypeEquipment::Hat); }

// A cosmetic of the shop's catalogue the player does not own and that is not kept for the wheel.
int UiMainLobby::DrawGiftId(TypeEquipment kind) {
    const UiController* ui = GameManager::Screens();
    const DataShopSkin* catalogue = ui && ui->ShopCharacter ? ui->ShopCharacter->dataShopSkin.get() : nullptr;
    PlayerDataManager* data = Data();
    // -1 also covers an absent shop, catalogue or player data, so the gift falls back to gold in
    // those cases too.
    return catalogue && data ? catalogue->DrawGiftId(kind, *data) : -1;
}

// ---- Buttons ----

void UiMainLobby::AskVideo(const std::string& placement, void (UiMainLobby::*reward)()) {
    // The reward method runs only from the advert's callback and only while the HUD still exists.
    // A click handler must therefore not give anything itself.
    engine::Ref<UiMainLobby> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self, reward] {
            if (UiMainLobby* hud = self.get()) (hud->*reward)();
        },
        placement, true);
}

void UiMainLobby::OnClickBtnSpin() {
    if (UiController* ui = GameManager::Screens(); ui && ui->LuckyWheel) ui->LuckyWheel->Show(true, true);
    ButtonSound();
}

void UiMainLobby::OnClickShopSkin() {
    if (UiController* ui = GameManager::Screens(); ui && ui->ShopCharacter) ui->ShopCharacter->Show(true, true);
    ButtonSound();
}

void UiMainLobby::OnClickBtnSetting() { ButtonSound(); }

void UiMainLobby::OnClickBuy() {
    Player* figure = GymFigure();
    GameManager* manager = Manager();
    if (!figure || !manager || !manager->DataMuscleUp || !Data()) return;
    // Counts from the last weight bought, not from the one in use, which may be an earlier one.
    const int next = Data()->GetDataIdItemWeight() + 1;
    if (next >= manager->DataMuscleUp->Count()) return;
    if (!figure->IsMoneyBuy(manager->DataMuscleUp->GetItemWeight(next).moneyBuy)) return;
    figure->OnClickBuy();
    // Reads the stored weight again instead of using `next`, so the weight in use follows what the
    // purchase really stored.
    Data()->SetDataIdItemWeightUse(Data()->GetDataIdItemWeight());
    UpdateUi();
    ReloadShopWeights();
    SetBgBuy();
    ButtonSound();
}

void UiMainLobby::OnClickBuyVideo() {
    if (IsLastWeightBought()) return;  // no weight left for the advert to pay
    AskVideo("Buy_Item_Video", &UiMainLobby::RewardBuyVideo);
}

void UiMainLobby::RewardBuyVideo() {
    if (Player* figure = GymFigure()) figure->OnClickBuyVideo();
    // Same order as in OnClickBuy: the purchase first, then the weight in use, then the panel and
    // the shop tab, which show the result.
    if (Data()) Data()->SetDataIdItemWeightUse(Data()->GetDataIdItemWeight());
    UpdateUi();
    ReloadShopWeights();
    AddGems(kVideoGems);
}

void UiMainLobby::OnClickBattle() {
    GameManager* manager = Manager();
    if (!manager) return;
    manager->isScaleMin = false;
    BalloonRacingController* controller = Controller();
    // The figure is saved before the level changes, and only when the player leaves from the gym.
    if (controller && controller->typeMap == TypeMap::Lifting && controller->player) controller->player->SaveData();
    manager->isChangeMapMatching = true;
    // Stops the scaling that CheckTut started on this text, which would otherwise go on by itself.
    if (manager->objTxtTabGrow) engine::Tweens::Kill(manager->objTxtTabGrow->transform());
    if (isTutPlay) {
        tutorial_step::Record(tutorial_step::kBattleButton);
        isTutPlay = false;
        UiSwitch::SetActive(tutHandToPlay, false);
    }
    manager->LoadLevelMatching();
    if (controller) controller->isInGame = false;
    ButtonSound();
}

void UiMainLobby::OnClickUpgrade() {
    if (UiController* ui = GameManager::Screens()) ui->OpenUiUpgrade(true);
    ButtonSound();
}

void UiMainLobby::OnClickDoubleHand() {
    ButtonSound();
    AskVideo("Video_Buff_DBHand", &UiMainLobby::RewardDoubleHand);
}

void UiMainLobby::OnClickAutoClick() {
    ButtonSound();
    AskVideo("Video_Buff_AuClick", &UiMainLobby::RewardAutoClick);
}

void UiMainLobby::OnClickX3Click() {
    ButtonSound();
    AskVideo("Video_Buff_X5Click", &UiMainLobby::RewardX3Click);
}

void UiMainLobby::RewardDoubleHand() { RewardBoost(btnDoubleHand, TypeBuff::doubleHand); }
void UiMainLobby::RewardAutoClick() { RewardBoost(btnAutoClick, TypeBuff::autoClick); }
void UiMainLobby::RewardX3Click() { RewardBoost(btnX2Click, TypeBuff::x2Muscle); }

// The boost starts (with its cooldown icon) before its button hides: ending a five-click shows the
// auto-click button.
void UiMainLobby::RewardBoost(const engine::Ref<engine::Button>& button, TypeBuff kind) {
    BuffReward::Give(kind);
    UiSwitch::SetShown(button, false);
}

void UiMainLobby::OnClickSellX5() {
    Player* figure = GymFigure();
    // Muscle is held as text, so nothing to sell shows up as an empty text or as "0". No advert is
    // asked for then.
    if (!figure || figure->GetMuscle().empty() || figure->GetMuscle() == "0") return;
    AskVideo("Video_Sell_X3", &UiMainLobby::RewardSellX5);
    ButtonSound();
}

void UiMainLobby::RewardSellX5() {
    if (Player* figure = GymFigure()) figure->OnClickSellMuscleX3();
    AddGems(kVideoGems);
}

void UiMainLobby::OnClickGem() {
    AskVideo("ads_gems", &UiMainLobby::RewardGem);
    ButtonSound();
}

void UiMainLobby::RewardGem() {
    UiSwitch::SetShown(btnGems, false);
    // Range leaves out its upper end, so this is 50 to 99 plus 5: from 55 to 104 gems.
    AddGems(engine::Random::Range(50, 100) + kVideoGems);
}

void UiMainLobby::OnClickHome() {
    ButtonSound();
    GameManager* manager = Manager();
    if (!manager) return;
    // Saves before the scene is changed.
    manager->SaveData();
    manager->LoadSceneAll();
    if (!tutorial_step::IsDone(tutorial_step::kHomeButton)) {
        tutorial_step::Record(tutorial_step::kHomeButton);
        UiSwitch::SetActive(objTutHome, false);
    }
}

void UiMainLobby::OnClickLifting() {
    ButtonSound();
    if (GameManager* manager = Manager()) manager->LoadSceneLifting();
}

void UiMainLobby::OnClickPlayLobby() {
    ButtonSound();
    // Goes straight to matching, without the save, the manager flags and the tutorial step of
    // OnClickBattle.
    if (GameManager* manager = Manager()) manager->LoadLevelMatching();
    if (BalloonRacingController* controller = Controller()) controller->isInGame = false;
}

// Nothing else in the game opens the leaderboard.
void UiMainLobby::OnClickBxhGlobal() {
    ButtonSound();
    if (UiController* ui = GameManager::Screens()) ui->OpenBxhGlobal(true);
}

// Nothing else in the game opens the cross-promotion panel.
void UiMainLobby::OnClickMoreGame() {
    ButtonSound();
    if (UiController* ui = GameManager::Screens()) ui->OpenMoreGamePanel();
}

// Nothing else in the game opens the key chests. Their prize is the reward track's current one,
// which a prize taken from a chest moves on from.
void UiMainLobby::OnClickChestKey() {
    ButtonSound();
    PlayerDataManager* data = Data();
    UiController* ui = GameManager::Screens();
    // An empty reward list ends here, since the lookup below needs at least one entry.
    if (!data || !ui || !data->DataRewardEndGame || data->DataRewardEndGame->Datas.empty()) return;
    const auto index = static_cast<std::size_t>(data->GetCurrentIndexRewardEndGame());
    ui->OpenPopupChestKey(data->DataRewardEndGame->Datas[index]);
}

// ---- Operations for the scene's bindings ----

void UiMainLobby::OnClickShopGacha() {
    if (UiController* ui = GameManager::Screens()) {
        ui->OpenShowUiShopGacha(true);
        // Clears away what could lie over the collection: bubbles, offers, the joystick, the gacha
        // popup and popupInfoPk.
        ui->UnBubble();
        ui->UnPopup();
        UiSwitch::SetActive(ui->joystickControl, false);
        UiSwitch::SetActive(ui->uigacha, false);
        UiSwitch::SetActive(ui->popupInfoPk, false);
    }
    // ActiveUiMapTycoon shows this button again.
    UiSwitch::SetShown(btnShopGacha, false);
    UiSwitch::SetShown(btnBattle, false);
    ButtonSound();
}

void UiMainLobby::OnClickTab() {
    BalloonRacingController* controller = Controller();
    if (!controller) return;
    // The gym figure goes first and the battle figure is used only without one, so the same tap
    // works in both places.
    Player* figure = controller->player ? controller->player.get() : controller->playerBattle.get();
    if (figure) figure->OnClickWeightLifting(false);
}

void UiMainLobby::OnClickButtonClose() {
    BalloonRacingController* controller = Controller();
    // In the gym, closing the HUD also means leaving the zone, so the hint, the walker and the
    // bubbles are dealt with before it hides. On other maps it only hides.
    if (controller && controller->typeMap == TypeMap::Lifting) {
        UiController* ui = GameManager::Screens();
        Tutorial* tutorial = Tutorial::Current();
        if (tutorial) tutorial->StopTutUpgrade();
        PlayerController* walker = controller->playerController.get();
        // Falls back to the figure's own component when the controller holds no walker.
        if (!walker && controller->player) walker = controller->player->GetComponent<PlayerController>();
        if (walker) walker->ExitZone();
        if (ui) ui->UnBubble();
        if (tutorial) UiSwitch::SetActive(tutorial->objTutHandOut, false);
    }
    Show(false, true);
}

void UiMainLobby::OnClickBtnPlay() {
    if (GameManager* manager = Manager()) manager->StartLevel();
    Show(false, true);
    ButtonSound();
}

void UiMainLobby::ShowTutOut() {
    if (Tutorial* tutorial = Tutorial::Current()) tutorial->TuPlay();
}

void UiMainLobby::ShowAniHide() { Show(false, true); }

}  // namespace game
