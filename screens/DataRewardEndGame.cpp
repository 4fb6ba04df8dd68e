/*
 * Turns the reward track's JSON into a list, all or nothing: the first bad row drops the rows
 * already read and returns null with a message. IntField supplies fallbacks, ReadRow judges a row,
 * and FromJson collects the rows in their order.
 */
#include "screens/DataRewardEndGame.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kEquipmentKinds = 7;

// A field that is absent, a string or a fraction such as 2.5 gives the fallback.
int IntField(const engine::Json& row, const char* name, int fallback) {
    const auto field = row.find(name);
    return field != row.end() && field->is_number_integer() ? field->get<int>() : fallback;
}

// The fallbacks, -1 or 0 for NumberWin, are values the final check refuses, so no field is
// optional.
bool ReadRow(const engine::Json& row, RewardEndGame& reward) {
    if (!row.is_object()) return false;
    const int type = IntField(row, "Type", -1);
    reward.Id = IntField(row, "Id", -1);
    reward.NumberWin = IntField(row, "NumberWin", 0);
    reward.NumberCoinReplace = IntField(row, "NumberCoinReplace", -1);
    reward.Type = static_cast<TypeEquipment>(type);
    return type >= 0 && type < kEquipmentKinds && reward.Id >= 0 && reward.NumberWin >= 1 && reward.NumberCoinReplace >= 0;
}

}  // namespace

std::shared_ptr<DataRewardEndGame> DataRewardEndGame::FromJson(const engine::Json& json, std::string& error) {
    const auto rows = json.is_object() ? json.find("Datas") : json.end();
    if (rows == json.end() || !rows->is_array()) {
        error = "reward track: \"Datas\" must be a list";
        return nullptr;
    }
    auto data = std::make_shared<DataRewardEndGame>();
    for (const engine::Json& row : *rows) {
        RewardEndGame reward;
        if (!ReadRow(row, reward)) {
            // Each accepted row was pushed, so the list's size is the failing row's index, counted
            // from 0.
            error = fmt::format("reward track: row {} needs a \"Type\" from 0 to 6, an \"Id\" and \"NumberCoinReplace\" "
                                "of 0 or more and a \"NumberWin\" of 1 or more",
                                data->Datas.size());
            return nullptr;
        }
        data->Datas.push_back(reward);
    }
    return data;
}

}  // namespace game
