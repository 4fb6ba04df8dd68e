/*
 * Runs a timed search on the matching screen. SetNumber and the card values come first, then Init
 * arms the timers and remembers the current map's controller. Update brings in one bot per elapsed
 * delay through InitPlayerOther, which fills a walker from the bot's card; the last arrival sets
 * isStart, and the countdown then hides the screen and asks GameManager for the race. indexAi ties
 * the parts together: bot i uses walker i and card i + 1. Update and LateUpdate both stop the
 * search once the map it began on is gone.
 */
#include "battles/UiMatching.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "battles/AiMove.h"
#include "battles/CharacterMove.h"
#include "battles/UiPeople.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "screens/UiMainLobby.h"

namespace game {
namespace {

constexpr float kWaitingPeriod = 1.0f;
// Rounded to whole seconds for the label, 3.2 shows 3 at first and 0 for about the last half
// second before the load.
constexpr float kCountdown = 3.2f;
constexpr int kLowWeights = 2;    // a player holding weight 0 to 2 meets bots holding 0 to 3
constexpr int kWindowHalf = 2;    // otherwise the bots hold up to two weights either side
// Whole texts, so that the dots ticking once a second assign without building a string.
const std::array<std::string_view, 4> kWaitingTexts{"Waiting other players ", "Waiting other players .",
                                                   "Waiting other players ..", "Waiting other players ..."};
const engine::Vector3 kArrivalCentre{2.78f, 0.2f, -6.58f};
constexpr float kArrivalSpread = 10.0f;

// The window's end is exclusive, so a table of at least 53 rows contains row 52.
static_assert(UiMatching::kTopWindowEnd <= DataMuscleUp::kMinWeights, "the weights table reader keeps the top window");

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->text.assign(text);
}

}  // namespace

void UiMatching::SetNumber(int n) {
    number = n;
    SetText(txtNumberPlayer, fmt::format("1/{}", n + 1));
}

// The card copies its name to the label when it is enabled, so this has to run before bot `index`
// arrives.
void UiMatching::SetName(const std::string& name, int index) {
    if (UiPeople* card = Card(index + 1)) card->name = name;
}

// The upper bound of the integer draw is exclusive, hence the + 2 and + 1. Weight 2 draws 0 to 3,
// weight 10 draws 8 to 12 and weight 50 draws 48 to 52; from 51 on the window stops moving, since
// 51 + 2 reaches the end, 53.
int UiMatching::GetIndexOpponent(int idUse) {
    if (idUse <= kLowWeights) return engine::Random::Range(0, kLowWeights + 2);
    if (idUse + kWindowHalf < kTopWindowEnd) return engine::Random::Range(idUse - kWindowHalf, idUse + kWindowHalf + 1);
    return engine::Random::Range(kTopWindowFirst, kTopWindowEnd);
}

// Resets a search left at any stage. It keeps `number`, which must be at least 1 for the countdown
// to start, because isStart is set only by the last bot's arrival.
void UiMatching::Init() {
    timeWaiting = kWaitingPeriod;
    timeFindPlayer = engine::Random::Range(0.5f, 1.5f);
    indexWaiting = 0;
    indexAi = 0;
    timeStart = kCountdown;
    LevelManager* level = LevelManager::Instance();
    racingController = level ? level->balloonRacing.get() : nullptr;
    isUpdate = true;
    isStart = false;
    SetShown(txtNumberPlayer, true);
    SetShown(txtWaiting, true);
    SetShown(txtStart, false);
    if (racingController)
        for (const auto& walker : racingController->aiMoves)
            if (walker) walker->gameObject()->SetActive(false);
    // Hiding card 0 with the rest and showing it again below makes it run OnEnable and pick up its
    // current values.
    for (const auto& card : uiPeoples)
        if (card) card->gameObject()->SetActive(false);
    DressFigure();
    if (UiPeople* player = Card(0)) player->gameObject()->SetActive(true);
}

// The player's figure of the matching map wears the gym's body once the battle button has been
// used in this run, else its equipped skin; its CP label shows the player's card.
void UiMatching::DressFigure() const {
    CharacterMove* figure = racingController ? racingController->characterMove.get() : nullptr;
    if (!figure) return;
    GameManager* manager = GameManager::Instance;
    if (manager && manager->isChangeMapMatching) {
        figure->SetModel(manager->idModel, manager->blendValue);
        figure->ChangeSkin(manager->skinLifting);
    } else {
        figure->ChangeSkin({});
    }
    if (const UiPeople* player = Card(0)) figure->SetCp(player->power);
}

// Steps indexAi even when the bot has no walker or card, so the arrivals still add up to `number`.
// With 4 bots the first call shows 2/5, and the fourth puts the start label in place of the count.
void UiMatching::InitPlayerOther() {
    const int k = indexAi;
    const UiPeople* card = Card(k + 1);
    AiMove* walker = nullptr;
    if (racingController && k < static_cast<int>(racingController->aiMoves.size()))
        walker = racingController->aiMoves[static_cast<std::size_t>(k)].get();
    if (walker && card) {
        // Dropping the sphere point's y keeps the walker at the centre's height, within 10 units
        // of it on the ground plane.
        const engine::Vector3 spot = engine::Random::insideUnitSphere();
        walker->transform()->SetPosition(kArrivalCentre + engine::Vector3{spot.x, 0, spot.z} * kArrivalSpread);
        walker->gameObject()->SetActive(true);
        walker->SetModel(card->idModel, card->valueBlend);
        GameManager* manager = GameManager::Instance;
        if (manager && k < static_cast<int>(manager->skins.size())) walker->ChangeSkin(manager->skins[static_cast<std::size_t>(k)].skin);
        walker->SetName(card->name);
        walker->SetCp(card->power);
        walker->CreateItemSkin(TypeEquipment::Pet, card->PetId);
        walker->CreateItemSkin(TypeEquipment::Wing, card->WingId);
    }
    ++indexAi;
    if (UiPeople* arrived = Card(indexAi)) arrived->gameObject()->SetActive(true);
    ShowCount(indexAi + 1);
    if (indexAi < number) return;
    isStart = true;
    SetShown(txtNumberPlayer, false);
    SetShown(txtWaiting, false);
    SetShown(txtStart, true);
}

void UiMatching::ShowCount(int present) { SetText(txtNumberPlayer, fmt::format("{}/{}", present, number + 1)); }

void UiMatching::Update() {
    if (IsMapLeft()) {
        Leave();
        return;
    }
    if (!isUpdate) return;
    const float dt = engine::Time::deltaTime();
    timeWaiting -= dt;
    if (timeWaiting <= 0) {
        timeWaiting = kWaitingPeriod;
        indexWaiting = (indexWaiting + 1) % static_cast<int>(kWaitingTexts.size());
        SetText(txtWaiting, kWaitingTexts[static_cast<std::size_t>(indexWaiting)]);
    }
    timeFindPlayer -= dt;
    if (timeFindPlayer <= 0 && indexAi < number) {
        timeFindPlayer = engine::Random::Range(1.0f, 2.5f);
        InitPlayerOther();
    }
    if (!isStart) return;
    timeStart -= dt;
    SetText(txtStart, fmt::format("Starting in {}", engine::Mathf::RoundToInt(timeStart)));
    if (timeStart >= 0) return;
    // Both flags drop before the load is asked for, so the countdown cannot ask twice.
    isUpdate = isStart = false;
    gameObject()->SetActive(false);
    GameManager* manager = GameManager::Instance;
    if (UiMainLobby* lobby = manager ? manager->MainLobby() : nullptr; lobby && lobby->btnPush)
        lobby->btnPush->gameObject()->SetActive(true);
    if (manager) manager->LoadLevelRacing();
}

// A gate may start another scene during the frame's updates: this catches it before the next
// frame's load completes.
void UiMatching::LateUpdate() {
    if (IsMapLeft()) Leave();
}

// A controller reference that has gone null means the scene was unloaded; a missing GameManager
// does not count as leaving.
bool UiMatching::IsMapLeft() const {
    if (!racingController) return true;
    const GameManager* manager = GameManager::Instance;
    return manager && manager->IsLevelLoading();
}

void UiMatching::Leave() {
    isUpdate = isStart = false;
    gameObject()->SetActive(false);
}

UiPeople* UiMatching::Card(int index) const {
    if (index < 0 || index >= static_cast<int>(uiPeoples.size())) return nullptr;
    return uiPeoples[static_cast<std::size_t>(index)].get();
}

}  // namespace game
