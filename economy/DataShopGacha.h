#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/DataShop.h"
#include "framework/GameTypes.h"

namespace game {

class DataGacha;

// The collection screen's lists: per kind (Pet, Wing) one entry per catalogue item, whose idSkin
// is the catalogue id.
class DataShopGacha {
public:
    std::map<TypeEquipment, std::vector<DataShop>> dataShop;

    // The kind's list; none (logged) for a kind the lists lack.
    const std::vector<DataShop>* GetDataShop(TypeEquipment kind) const;
    // Every pet and every wing of `catalogue`, in catalogue order.
    static std::shared_ptr<DataShopGacha> FromCatalogue(const DataGacha& catalogue);
};

}  // namespace game
