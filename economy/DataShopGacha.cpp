#include "economy/DataShopGacha.h"

#include <fmt/format.h>

#include "economy/DataGacha.h"
#include "engine/core/Debug.h"

namespace game {

const std::vector<DataShop>* DataShopGacha::GetDataShop(TypeEquipment kind) const {
    const auto found = dataShop.find(kind);
    if (found != dataShop.end()) return &found->second;
    engine::Debug::LogError(fmt::format("DataShopGacha has no list of {}", TypeEquipmentName(kind)));
    return nullptr;
}

std::shared_ptr<DataShopGacha> DataShopGacha::FromCatalogue(const DataGacha& catalogue) {
    auto data = std::make_shared<DataShopGacha>();
    auto list = [](const std::vector<ItemGacha>& items) {
        std::vector<DataShop> entries;
        for (const ItemGacha& item : items) entries.push_back(DataShop{.idSkin = item.id});
        return entries;
    };
    data->dataShop[TypeEquipment::Pet] = list(catalogue.itemGachaPets);
    data->dataShop[TypeEquipment::Wing] = list(catalogue.itemGachaWings);
    return data;
}

}  // namespace game
