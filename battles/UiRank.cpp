/*
 * Keeps the race's live ranking. Init collects the player and the active rivals into bxhs,
 * UpdateDistance copies their current distances in, and Arrange sorts by those copies, writes the
 * rows and switches off boxes the whole field has passed. Update calls Arrange on a timer while
 * isUpdate holds.
 */
#include "battles/UiRank.h"

#include <utility>

#include "battles/BoxPointTarget.h"
#include "battles/CharacterRacing.h"
#include "battles/MapMove.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "gameplay/BalloonRacingController.h"

namespace game {
namespace {

}  // namespace

// A label without a parent is switched itself; a row past the list or without a label is ignored.
void UiRank::ShowRow(std::size_t row, bool isShown) const {
    if (row >= nameList.size() || !nameList[row]) return;
    engine::Transform* frame = nameList[row]->transform()->parent();
    (frame ? frame->gameObject() : nameList[row]->gameObject())->SetActive(isShown);
}

void UiRank::Init() {
    bxhs.clear();
    for (std::size_t row = 0; row < nameList.size(); ++row) ShowRow(row, false);
    const BalloonRacingController* mode = BalloonRacingController::Current();
    if (mode && mode->characterRacing) {
        bxhs.push_back({mode->characterRacing, mode->characterRacing->distance, true});
        ShowRow(0, true);
    }
    if (mode)
        for (std::size_t i = 0; i < mode->aiRacing.size(); ++i) {
            CharacterRacing* rival = mode->aiRacing[i].get();
            if (!rival || !rival->gameObject()->activeSelf()) continue;
            ShowRow(i + 1, true);
            bxhs.push_back({rival, rival->distance, false});
        }
    isUpdate = true;
}

// Arrange sorts by these copies and does not refresh them, so the ranking reflects the last call
// made here.
void UiRank::UpdateDistance() {
    for (Bxh& entry : bxhs)
        if (entry.characterRacing) entry.distance = entry.characterRacing->distance;
}

// After pass i the first i + 1 entries stand in order: 1, 3, 2 becomes 3, 1, 2 in pass 1 and 3, 2,
// 1 in pass 2. j has to start at 0; starting it at i + 1 would sort smallest first.
void UiRank::Sort(std::vector<Bxh>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = 0; j < entries.size(); ++j)
            if (entries[i].distance > entries[j].distance) std::swap(entries[i], entries[j]);
}

void UiRank::Arrange() {
    Sort(bxhs);
    for (std::size_t row = 0; row < bxhs.size(); ++row) {
        // A racer whose reference has gone null keeps its place with blank texts.
        const CharacterRacing* racer = bxhs[row].characterRacing.get();
        const bool mine = bxhs[row].isPlayer;
        if (row < nameList.size() && nameList[row]) {
            nameList[row]->text = racer ? racer->name : "";
            nameList[row]->color = colors[mine ? 0 : 1];
        }
        if (row < distanceList.size() && distanceList[row]) {
            distanceList[row]->text = racer ? racer->distanceString : "";
            distanceList[row]->color = colors[mine ? 2 : 3];
            distanceList[row]->fontMaterial = materials[mine ? 0 : 1];
        }
    }
    SwitchOffBoxesBehind();
}

// Needs the sorted order, where the last entry is the hindmost. With its index at 12, boxes 0 to 6
// go off; up to index 5 none do.
void UiRank::SwitchOffBoxesBehind() const {
    const BalloonRacingController* mode = BalloonRacingController::Current();
    if (bxhs.empty() || !mode || !mode->MapMove || !bxhs.back().characterRacing) return;
    const std::vector<engine::Ref<BoxPointTarget>>& boxes = mode->MapMove->boxPointTargets;
    const int behind = bxhs.back().characterRacing->index - kBoxesKept;
    for (int i = 0; i < behind && i < static_cast<int>(boxes.size()); ++i)
        if (BoxPointTarget* box = boxes[static_cast<std::size_t>(i)].get()) box->gameObject()->SetActive(false);
}

void UiRank::Update() {
    if (!isUpdate) return;
    timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    Arrange();
    timer = kSortSeconds;
}

}  // namespace game
