#include "economy/DataLuckyWheel.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "screens/DataRewardEndGame.h"

namespace game {
namespace {

bool IsTypeGift(int value) {
    switch (static_cast<TypeGift>(value)) {
        case TypeGift::GOLD:
        case TypeGift::X5_GOLD:
        case TypeGift::HAT:
        case TypeGift::SKIN:
        case TypeGift::PET: return true;
    }
    return false;
}

bool ReadSlot(const engine::Json& row, DataRewardLuckyWheel& slot) {
    if (!row.is_object()) return false;
    const int type = engine::ReadInt(row, "Type", -1);
    slot.Type = static_cast<TypeGift>(type);
    slot.IdType = engine::ReadInt(row, "IdType", 0);
    slot.Amount = engine::ReadInt(row, "Amount", 0);
    slot.NumberCoinReplace = engine::ReadInt(row, "NumberCoinReplace", 0);
    return IsTypeGift(type) && slot.IdType >= 0 && slot.Amount >= 0 && slot.NumberCoinReplace >= 0;
}

}  // namespace

int DataLuckyWheel::GetIdLuckyWheel() const { return engine::Random::Range(0, static_cast<int>(ListDataRewrds.size())); }

std::optional<TypeEquipment> DataLuckyWheel::CosmeticOf(TypeGift type) {
    switch (type) {
        case TypeGift::HAT: return TypeEquipment::Hat;
        case TypeGift::SKIN: return TypeEquipment::Skin;
        case TypeGift::PET: return TypeEquipment::Pet;
        case TypeGift::GOLD:
        case TypeGift::X5_GOLD: break;
    }
    return std::nullopt;
}

std::shared_ptr<DataLuckyWheel> DataLuckyWheel::FromJson(const engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "lucky wheel: the table must be an object";
        return nullptr;
    }
    auto data = std::make_shared<DataLuckyWheel>();
    data->NumberSpinDaily = engine::ReadInt(json, "NumberSpinDaily", -1);
    if (data->NumberSpinDaily < 0) {
        error = "lucky wheel: \"NumberSpinDaily\" must be a whole number of 0 or more";
        return nullptr;
    }
    const auto slots = json.find("ListDataRewrds");
    if (slots == json.end() || !slots->is_array() || slots->size() != kSlots) {
        error = fmt::format("lucky wheel: \"ListDataRewrds\" must list {} slot prizes", kSlots);
        return nullptr;
    }
    for (const engine::Json& row : *slots) {
        DataRewardLuckyWheel slot;
        if (!ReadSlot(row, slot)) {
            error = fmt::format("lucky wheel: slot {} needs a \"Type\" of 0, 2, 4, 5 or 6 and an \"IdType\", \"Amount\" "
                                "and \"NumberCoinReplace\" of 0 or more",
                                data->ListDataRewrds.size());
            return nullptr;
        }
        data->ListDataRewrds.push_back(slot);
    }
    // The milestones are reward-track rows: the track's reader checks them.
    const auto milestones = json.find("ListDataReceiveFrees");
    engine::Json track{{"Datas", milestones == json.end() ? engine::Json::array() : *milestones}};
    std::shared_ptr<DataRewardEndGame> rows = DataRewardEndGame::FromJson(track, error);
    if (!rows) {
        error = "lucky wheel milestones: " + error;
        return nullptr;
    }
    data->ListDataReceiveFrees = std::move(rows->Datas);
    return data;
}

}  // namespace game
