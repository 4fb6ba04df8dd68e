/*
 * Keeps eight ranked names in the player data as one text and shows them on the leaderboard's
 * labels. ShowBxh first makes sure that a readable list is stored, shows it, and then stores
 * another one built from it for the following call. Parse undoes what Format writes as long as the
 * names hold neither separator. `dataBxh` is left with the entries on show, not with the ones just
 * stored.
 */
#include "battles/FakeBxhGlobal.h"

#include <charconv>
#include <cstddef>
#include <ranges>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/NameGenerator.h"
#include "framework/PlayerDataManager.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr char kEntryEnd = '?';
constexpr char kNameSeparator = '|';

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace

// Without a player data manager the new names stay in `dataBxh` alone, and ShowBxh shows them from
// there.
void FakeBxhGlobal::Init() {
    for (DataBxh& entry : dataBxh) entry.name = NameGenerator::GetName();
    if (PlayerDataManager* data = PlayerDataManager::Instance) data->SetDataRank(Format(dataBxh));
}

void FakeBxhGlobal::LeaderboardSettings() {
    if (!Stored()) Init();
}

void FakeBxhGlobal::ShowBxh() {
    LeaderboardSettings();
    if (const std::optional<Entries> stored = Stored()) dataBxh = *stored;
    for (std::size_t row = 0; row < dataBxh.size(); ++row) {
        UiSwitch::SetText(textName[row], dataBxh[row].name);
        UiSwitch::SetText(textStt[row], RankText(dataBxh[row].stt));
    }
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!data) return;
    UiSwitch::SetText(sttYou, PlayerRankText(data->GetDataSttYou()));
    UiSwitch::SetText(nameYou, data->GetDataNameYou());

    // With row 0 at rank 5000 and a climb of 200, the next list runs from 4800 in row 0 to 4793 in
    // row 7. Rows whose climb reaches or exceeds that rank all get 1.
    countRank = engine::Random::Range(50, 300) * engine::Random::Range(2, 5);
    Entries next;
    for (int row = 0; row < kRows; ++row)
        next[static_cast<std::size_t>(row)] = {RankAbove(dataBxh[0].stt, countRank + row), NameGenerator::GetName()};
    data->SetDataRank(Format(next));
}

std::string FakeBxhGlobal::Format(const Entries& entries) {
    std::string text;
    for (const DataBxh& entry : entries) text.append(std::to_string(entry.stt)).append(1, kNameSeparator).append(entry.name).append(1, kEntryEnd);
    return text;
}

// A text without its closing "?" leaves its last entry unread and so holds too few.
std::optional<FakeBxhGlobal::Entries> FakeBxhGlobal::Parse(std::string_view text) {
    std::vector<std::string_view> pieces = Split(text, kEntryEnd);
    // Format closes each entry with the mark, so "50|Rex?49|Kip?" splits into two entries and an
    // empty piece.
    if (!pieces.empty()) pieces.pop_back();  // what follows the last "?"
    if (pieces.size() != kRows) return std::nullopt;
    Entries entries;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const std::vector<std::string_view> parts = Split(pieces[row], kNameSeparator);
        const std::optional<int> rank = ParseRank(parts.front());
        if (parts.size() < 2 || !rank) return std::nullopt;
        entries[row] = {*rank, std::string(parts[1])};
    }
    return entries;
}

// No manager or no stored text returns quietly; a text that fails to parse is logged as well.
std::optional<FakeBxhGlobal::Entries> FakeBxhGlobal::Stored() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    const std::optional<std::string> text = data ? data->GetDataRank() : std::nullopt;
    if (!text) return std::nullopt;
    std::optional<Entries> entries = Parse(*text);
    if (!entries) engine::Debug::LogWarning("DataRank is not a list of eight ranked names: making a new one");
    return entries;
}

// Rank 10 less 3 steps gives 7, while rank 3 less 3 steps gives 1.
int FakeBxhGlobal::RankAbove(int rank, int steps) { return rank <= steps ? 1 : rank - steps; }

std::optional<int> FakeBxhGlobal::ParseRank(std::string_view text) {
    int value = 0;
    // A number too big for int sets `error`, and the check of `end` refuses leftovers such as the
    // "a" in "12a".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FakeBxhGlobal::RankText(int rank) { return "#" + std::to_string(rank); }

std::string FakeBxhGlobal::PlayerRankText(int rank) { return RankText(rank <= 0 ? 1 : rank); }

}  // namespace game
