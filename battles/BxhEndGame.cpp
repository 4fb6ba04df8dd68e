/*
 * Turns the live ranking into the result board and answers whether the player won. Init decides
 * whether this is the first battle, SetBxh copies and shows the rows, and IsInTop then reads that
 * copy, so it must be asked after SetBxh.
 */
#include "battles/BxhEndGame.h"

#include "battles/CharacterRacing.h"
#include "battles/UiRank.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"

namespace game {
namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t row) {
    // A row with no widget gives null, so racers beyond the board's rows are skipped.
    return row < list.size() ? list[row].get() : nullptr;
}

}  // namespace

BxhEndGame* BxhEndGame::Find() {
    const UiController* screens = GameManager::Screens();
    const engine::GameObject* board = screens ? screens->bxhEndGame.get() : nullptr;
    return board ? board->GetComponent<BxhEndGame>() : nullptr;
}

void BxhEndGame::Init() {
    isInit = true;
    isWin = !tutorial_step::IsDone(tutorial_step::kFirstWin);
}

// SetBxh hides the own row only in a race of two, so without a clear between races an earlier own
// row would stay up.
void BxhEndGame::Clear() {
    dataRacings.clear();
    for (const auto& image : images) {
        if (!image) continue;
        image->sprite = bar[0];
        image->gameObject()->SetActive(false);
    }
    if (obj) obj->SetActive(false);
}

void BxhEndGame::ShowRow(std::size_t row, bool isShown) const {
    if (engine::Image* image = At(images, row)) image->gameObject()->SetActive(isShown);
}

// The row's look and labels: the player's bar and distance colour, or the others'.
void BxhEndGame::SetRow(std::size_t row, const std::string& name, const std::string& distance, bool isPlayer) const {
    if (engine::Image* image = At(images, row)) image->sprite = bar[isPlayer ? 0 : 1];
    if (engine::Text* label = At(txtDistance, row)) {
        label->color = colors[isPlayer ? 0 : 1];
        label->text = distance;
    }
    if (engine::Text* label = At(txtName, row)) label->text = name;
}

void BxhEndGame::SetBxh() {
    dataRacings.clear();
    if (UiRank)
        for (const Bxh& entry : UiRank->bxhs)
            dataRacings.push_back({entry.characterRacing ? entry.characterRacing->name : "",
                                   entry.characterRacing ? entry.characterRacing->distanceString : "", entry.isPlayer});
    const std::string you = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataNameYou() : "Player";
    std::size_t mine = 0;
    for (std::size_t row = 0; row < dataRacings.size(); ++row) {
        DataRacing& entry = dataRacings[row];
        if (entry.isPlayer) {
            entry.name = you;
            mine = row;
        }
        SetRow(row, entry.name, entry.distance, entry.isPlayer);
    }
    if (obj) obj->SetActive(true);
    if (isWin) {
        isWin = false;
        // Names and player marks trade places but distances stay with their rows: a player fifth
        // with 120m behind a third place of 200m is shown third with 200m. IsInTop reads the
        // swapped rows, so this counts as a win.
        if (mine >= kPodium) {
            const std::size_t third = kPodium - 1;
            DataRacing& podium = dataRacings[third];
            DataRacing& own = dataRacings[mine];
            std::swap(podium.name, own.name);
            std::swap(podium.isPlayer, own.isPlayer);
            SetRow(third, podium.name, podium.distance, true);
            SetRow(mine, own.name, own.distance, false);
            mine = third;
        }
    }
    for (std::size_t row = 0; row < kPodium; ++row) ShowRow(row, true);
    if (mine >= kPodium) {
        // This row may hold the fourth racer from the loop above; the player's data replaces it
        // before it is shown.
        SetRow(kOwnRow, dataRacings[mine].name, dataRacings[mine].distance, true);
        ShowRow(kOwnRow, true);
    }
    // The podium loop shows three rows regardless, so a race of two hides the third again.
    if (dataRacings.size() == 2) {
        ShowRow(2, false);
        ShowRow(kOwnRow, false);
    }
}

bool BxhEndGame::IsInTop() const {
    // Against a single rival only first place wins, though second would be within the podium rows.
    if (dataRacings.size() == 2) return dataRacings[0].isPlayer;
    for (std::size_t row = 0; row < kPodium && row < dataRacings.size(); ++row)
        if (dataRacings[row].isPlayer) return true;
    return false;
}

}  // namespace game
