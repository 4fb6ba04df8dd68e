#include "economy/DataGacha.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Random.h"
#include "framework/ZephyrExtensions.h"

namespace game {
namespace {

constexpr float kPercent = 100;

bool ReadList(const engine::Json& json, const char* name, std::vector<ItemGacha>& list, std::string& error) {
    const auto rows = json.is_object() ? json.find(name) : json.end();
    if (rows == json.end() || !rows->is_array() || rows->empty()) {
        error = fmt::format("gacha: \"{}\" must be a non-empty array", name);
        return false;
    }
    for (const engine::Json& row : *rows) {
        std::optional<ItemGacha> item = ItemGacha::FromJson(row, static_cast<int>(list.size()), error);
        if (!item) {
            error = fmt::format("gacha: {} {}", name, error);
            return false;
        }
        list.push_back(std::move(*item));
    }
    return true;
}

}  // namespace

const ItemGacha* DataGacha::Pick(const std::vector<ItemGacha>& pool) {
    if (pool.empty()) return nullptr;
    return &pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

const ItemGacha* DataGacha::GetGachaPet(TypeGacha tier) const {
    switch (tier) {
        case TypeGacha::VIP: return Pick(itemGachaPetsVIP);
        case TypeGacha::MEDIUM: return Pick(itemGachaPetsMedium);
        case TypeGacha::NORMAL: return Pick(itemGachaPetsNormal);
        case TypeGacha::NONE: break;
    }
    engine::Debug::Log("Null");
    return nullptr;
}

const ItemGacha* DataGacha::GetGachaWing(TypeGacha tier) const {
    switch (tier) {
        case TypeGacha::VIP: return Pick(itemGachaWingsVIP);
        case TypeGacha::MEDIUM: return Pick(itemGachaWingsMedium);
        case TypeGacha::NORMAL: return Pick(itemGachaWingsNormal);
        case TypeGacha::NONE: break;
    }
    return nullptr;
}

const std::vector<ItemGacha>* DataGacha::List(TypeEquipment kind) const {
    if (kind == TypeEquipment::Pet) return &itemGachaPets;
    if (kind == TypeEquipment::Wing) return &itemGachaWings;
    return nullptr;
}

const ItemGacha* DataGacha::GetItemIndex(TypeEquipment kind, int id) const {
    const std::vector<ItemGacha>& list = kind == TypeEquipment::Pet ? itemGachaPets : itemGachaWings;
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(id)];
}

TypeGacha DataGacha::GetTypeGacha(TypeEquipment kind, int id) const {
    if (!List(kind)) return TypeGacha::NONE;
    const ItemGacha* item = GetItemIndex(kind, id);
    return item ? item->TypeGacha : TypeGacha::NONE;
}

std::vector<ItemGacha> DataGacha::OfTiers(const std::vector<ItemGacha>& list, const std::vector<TypeGacha>& tiers) {
    std::vector<ItemGacha> found;
    for (const ItemGacha& item : list)
        if (std::find(tiers.begin(), tiers.end(), item.TypeGacha) != tiers.end()) found.push_back(item);
    return found;
}

std::vector<ItemGacha> DataGacha::GetListItemPet(const std::vector<TypeGacha>& tiers) const {
    std::vector<ItemGacha> found = OfTiers(itemGachaPets, tiers);
    ZephyrExtensions::Shuffle(found);
    return found;
}

std::vector<ItemGacha> DataGacha::GetListItemWing(const std::vector<TypeGacha>& tiers) const {
    std::vector<ItemGacha> found = OfTiers(itemGachaWings, tiers);
    ZephyrExtensions::Shuffle(found);
    return found;
}

float DataGacha::GetParamItem(TypeEquipment kind, int id, TypeOption option) const {
    if (!List(kind)) return 0;
    const ItemGacha* item = GetItemIndex(kind, id);
    if (!item) return 0;
    for (const OptionParam& each : item->options)
        if (each.typeOption == option) return each.param;
    return 0;
}

void DataGacha::WearWing(const DataGacha* gacha, engine::Ref<engine::GameObject>& worn, engine::Transform* anchor, int id) {
    if (engine::GameObject* old = worn.get()) engine::Object::Destroy(old);
    worn = gacha && id != -1 ? gacha->CreateWingModel(id, anchor) : nullptr;
}

engine::GameObject* DataGacha::CreateWingModel(int id, engine::Transform* anchor) const {
    const ItemGacha* wing = GetItemIndex(TypeEquipment::Wing, id);
    const engine::Prefab* prefab = wing ? engine::Resources::Load(wing->obj) : nullptr;
    if (!prefab || !anchor) {
        engine::Debug::LogWarning(fmt::format("No model of wing {} to wear", id));
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(prefab, anchor);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    copy->transform()->SetLocalScale(engine::Vector3::one());
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    return copy;
}

TypeGacha DataGacha::DrawTier(bool isVip) {
    const TierBounds& bounds = isVip ? kVip : kOrdinary;
    const float r = engine::Random::Range(0.0f, kPercent);
    if (r <= bounds.vipUpTo) return TypeGacha::VIP;
    if (r <= bounds.mediumUpTo) return TypeGacha::MEDIUM;
    return TypeGacha::NORMAL;
}

DataGacha::TierOdds DataGacha::Odds(bool isVip) {
    const TierBounds& bounds = isVip ? kVip : kOrdinary;
    const float legend = std::min(bounds.vipUpTo, kPercent);
    const float upToRare = std::min(bounds.mediumUpTo, kPercent);
    return {legend, upToRare - legend, kPercent - upToRare};
}

const ItemGacha* DataGacha::Roll(TypeEquipment kind, bool isVip) const {
    const TypeGacha tier = DrawTier(isVip);
    if (kind == TypeEquipment::Pet) return GetGachaPet(tier);
    if (kind == TypeEquipment::Wing) return GetGachaWing(tier);
    return nullptr;
}

std::shared_ptr<DataGacha> DataGacha::FromJson(const engine::Json& json, std::string& error) {
    auto data = std::make_shared<DataGacha>();
    if (!ReadList(json, "itemGachaPets", data->itemGachaPets, error) ||
        !ReadList(json, "itemGachaWings", data->itemGachaWings, error))
        return nullptr;
    auto pool = [](const std::vector<ItemGacha>& list, TypeGacha tier) { return OfTiers(list, {tier}); };
    data->itemGachaPetsVIP = pool(data->itemGachaPets, TypeGacha::VIP);
    data->itemGachaPetsMedium = pool(data->itemGachaPets, TypeGacha::MEDIUM);
    data->itemGachaPetsNormal = pool(data->itemGachaPets, TypeGacha::NORMAL);
    data->itemGachaWingsVIP = pool(data->itemGachaWings, TypeGacha::VIP);
    data->itemGachaWingsMedium = pool(data->itemGachaWings, TypeGacha::MEDIUM);
    data->itemGachaWingsNormal = pool(data->itemGachaWings, TypeGacha::NORMAL);
    return data;
}

}  // namespace game
