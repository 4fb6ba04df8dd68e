#include "economy/DataShopSkin.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataMuscleUp.h"

namespace game {
namespace {

constexpr int kAllUnlockFlags = 2 | 4 | 8;

std::optional<TypeEquipment> KindNamed(const std::string& name) {
    for (int value = 0; value <= static_cast<int>(TypeEquipment::Wing); ++value) {
        const auto kind = static_cast<TypeEquipment>(value);
        if (TypeEquipmentName(kind) == name) return kind;
    }
    return std::nullopt;
}

bool ReadEntry(const engine::Json& row, DataShop& entry) {
    if (!row.is_object()) return false;
    entry.idSkin = engine::ReadInt(row, "idSkin", -1);
    const int flags = engine::ReadInt(row, "typeUnlock", 0);
    entry.typeUnlock = static_cast<TypeUnlockSkin>(flags);
    entry.numberVideoUnlock = engine::ReadInt(row, "numberVideoUnlock", 0);
    entry.numberCoinUnlock = engine::ReadInt(row, "numberCoinUnlock", 0);
    entry.levelUnlock = engine::ReadInt(row, "levelUnlock", 0);
    entry.numberMoneyUnlock = engine::ReadString(row, "numberMoneyUnlock", "0");
    return entry.idSkin >= 0 && (flags & ~kAllUnlockFlags) == 0 && DataUpgrade::IsPrice(entry.numberMoneyUnlock);
}

std::string ReadKind(const std::string& name, const engine::Json& rows, std::vector<DataShop>& list) {
    if (!rows.is_array()) return fmt::format("shop: \"{}\" must be a list", name);
    std::set<int> ids;
    for (const engine::Json& row : rows) {
        DataShop entry;
        if (!ReadEntry(row, entry))
            return fmt::format("shop: {} entry {} needs an \"idSkin\" of 0 or more, \"typeUnlock\" flags of 2, 4 and 8 "
                               "and a decimal \"numberMoneyUnlock\" text",
                               name, list.size());
        if (!ids.insert(entry.idSkin).second) return fmt::format("shop: {} lists id {} twice", name, entry.idSkin);
        list.push_back(entry);
    }
    return "";
}

}  // namespace

const std::vector<DataShop>& DataShopSkin::GetDataShop(TypeEquipment kind) const {
    static const std::vector<DataShop> none;
    const auto found = dataShop.find(kind);
    if (found != dataShop.end()) return found->second;
    engine::Debug::LogError(fmt::format("Value of type {} has not been assigned to DataShopSkin", TypeEquipmentName(kind)));
    return none;
}

void DataShopSkin::OnCLick() {
    std::vector<DataShop>& weights = dataShop[TypeEquipment::Item];
    weights.clear();
    if (!dataTexture) return;
    for (int i = 0; i < dataTexture->Count(); ++i) {
        DataShop entry;
        entry.idSkin = i;
        entry.numberMoneyUnlock = dataTexture->GetItemWeight(i).moneyBuy;
        weights.push_back(entry);
    }
}

int DataShopSkin::DrawGiftId(TypeEquipment kind, PlayerDataManager& data) const {
    std::vector<int> candidates;
    for (const DataShop& entry : GetDataShop(kind))
        if (!data.GetUnlockSkin(kind, entry.idSkin) && !HasFlag(entry.typeUnlock, TypeUnlockSkin::SPIN))
            candidates.push_back(entry.idSkin);
    if (candidates.empty()) return -1;
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<DataShopSkin> DataShopSkin::FromJson(const engine::Json& json, std::string& error) {
    const auto kinds = json.is_object() ? json.find("dataShop") : json.end();
    if (kinds == json.end() || !kinds->is_object()) {
        error = "shop: \"dataShop\" must be an object of lists by equipment kind";
        return nullptr;
    }
    auto data = std::make_shared<DataShopSkin>();
    for (const auto& [name, rows] : kinds->items()) {
        const std::optional<TypeEquipment> kind = KindNamed(name);
        if (!kind) error = fmt::format("shop: \"{}\" is not an equipment kind", name);
        else if (*kind == TypeEquipment::Item) error = "shop: the weights' entries come from the weights table, not \"Item\"";
        else error = ReadKind(name, rows, data->dataShop[*kind]);
        if (!error.empty()) return nullptr;
    }
    return data;
}

}  // namespace game
