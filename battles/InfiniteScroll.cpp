/*
 * Runs the leaderboard's climb as a countdown: while `isScroll` is set, each frame moves the rows
 * toward `posSwap` and lifts the bottom one to the top as a fresh entry once it has come down to
 * that height. When the time runs out, the rows return to an even column and `scrollContent` is
 * told. The children of `posScoll`, the board's entries and its labels are rotated together and
 * must stay in step.
 */
#include "battles/InfiniteScroll.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "battles/FakeBxhGlobal.h"
#include "battles/ScrollContent.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/NameGenerator.h"
#include "framework/PlayerDataManager.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr int kTopRow = FakeBxhGlobal::kRows - 1;
constexpr float kNameYouSeconds = 0.5f;
constexpr engine::Color kYouGreen{56.0f / 255.0f, 1.0f, 0.0f, 1.0f};

template <class T, std::size_t N>
void ShiftDown(std::array<T, N>& rows) {
    // Rows 0 1 2 become 1 2 0, so the old bottom row's label lands in the top slot, ready for the
    // renewed entry.
    std::rotate(rows.begin(), rows.begin() + 1, rows.end());
}

}  // namespace

void InfiniteScroll::Start() {
    fakeBxh = GetComponent<FakeBxhGlobal>();
    scrollRect = GetComponent<engine::ScrollRect>();
    // LATER(engine): the scroll view has no unrestricted movement; a drag stays within the rows.
    if (scrollRect && scrollContent) {
        scrollRect->horizontal = scrollContent->horizontal;
        scrollRect->vertical = scrollContent->vertical;
    }
    timeScroll = timer;
}

void InfiniteScroll::Update() {
    if (!isScroll) return;
    const float dt = engine::Time::deltaTime();
    timeScroll -= dt;
    if (timeScroll <= 0) {
        EndScroll();
        return;
    }
    Move(speed * dt);
    if (IsRowBelowSwap()) Recycle();
}

void InfiniteScroll::Move(float step) {
    if (!posSwap) return;
    const engine::Vector3 target = posSwap->position();
    for (const auto& row : listScroll)
        if (row) row->SetPosition(engine::Vector3::MoveTowards(row->position(), target, step));
}

bool InfiniteScroll::IsRowBelowSwap() const {
    // With fewer than two children there is no other row to stack the recycled one on.
    if (!posScoll || !posSwap || posScoll->childCount() < 2) return false;
    return posScoll->GetChild(0)->position().y <= posSwap->position().y;
}

// The bottom entry leaves and comes back on top, one rank better than the top one; the labels
// move with their row, so that entry i and labels i always belong to child i.
void InfiniteScroll::Recycle() {
    if (!fakeBxh) return;
    FakeBxhGlobal& board = *fakeBxh;
    // Made before the shift, while the top slot still holds the old top entry: if that one has
    // rank 43, the new one gets 42. Afterwards the slot would hold the old bottom entry.
    const FakeBxhGlobal::DataBxh renewed{FakeBxhGlobal::RankAbove(board.dataBxh[kTopRow].stt, 1), NameGenerator::GetName()};
    ShiftDown(board.dataBxh);
    ShiftDown(board.textStt);
    ShiftDown(board.textName);
    board.dataBxh[kTopRow] = renewed;

    engine::Transform* row = posScoll->GetChild(0);
    row->SetAsLastSibling();
    // The row must already be the last sibling here, since StackFrom places a child by the one
    // just before it.
    StackFrom(posScoll->childCount() - 1);
    UiSwitch::SetText(board.textStt[kTopRow], FakeBxhGlobal::RankText(renewed.stt));
    UiSwitch::SetText(board.textName[kTopRow], renewed.name);
}

// The rows go back to their laid-out places, the top one too, so that the next showing scrolls
// an even column.
void InfiniteScroll::EndScroll() {
    isScroll = false;
    timeScroll = timer;
    if (posScoll && posScoll->childCount() > 0) {
        posScoll->GetChild(0)->SetPosition(posNew);
        // Goes from the bottom up because each row is placed on the one set just before: with a
        // spacing of 100, child 3 ends 300 above `posNew`.
        for (int child = 1; child < posScoll->childCount(); ++child) StackFrom(child);
    }
    if (scrollContent) scrollContent->EndBxh();
}

// `child` must be at least 1, as child 0 has no row below to measure from.
void InfiniteScroll::StackFrom(int child) {
    const engine::Vector3 below = posScoll->GetChild(child - 1)->position();
    posScoll->GetChild(child)->SetPosition(below + engine::Vector3{0, outOfBoundsThreshold, 0});
}

void InfiniteScroll::SetSttYou(int row) {
    if (!fakeBxh || !posScoll || row < 0 || row >= FakeBxhGlobal::kRows || row >= posScoll->childCount()) return;
    const engine::Ref<engine::Text> name = fakeBxh->textName[static_cast<std::size_t>(row)];
    if (name) name->color = kYouGreen;
    image = posScoll->GetChild(row)->GetComponent<engine::Image>();
    if (image) image->sprite = spriteYou;

    const engine::Text* rank = fakeBxh->textStt[static_cast<std::size_t>(row)].get();
    std::string_view shown = rank ? std::string_view(rank->text) : std::string_view();
    // The labels read like "#42", but ParseRank takes a bare integer, so the mark is dropped
    // first.
    if (shown.starts_with('#')) shown.remove_prefix(1);
    const std::optional<int> stt = FakeBxhGlobal::ParseRank(shown);
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (stt && data)
        data->SetDataSttYou(*stt);
    else
        engine::Debug::LogWarning("InfiniteScroll: row " + std::to_string(row) + " shows no rank; the player's stays");
    StartCoroutine(WriteNameYou(name));
}

engine::Routine InfiniteScroll::WriteNameYou(engine::Ref<engine::Text> label) {
    PlayerDataManager* data = PlayerDataManager::Instance;
    const std::string you = data ? data->GetDataNameYou() : std::string();
    // The name is written again each frame for half a second, so that other text put on the label
    // meanwhile does not last. The label was picked by the caller, so a later rotation of the
    // board does not change which one is written.
    for (float left = kNameYouSeconds; left > 0; left -= engine::Time::deltaTime()) {
        UiSwitch::SetText(label, you);
        co_await engine::NextFrame();
    }
}

}  // namespace game
