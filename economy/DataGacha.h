#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/ItemGacha.h"
#include "economy/OptionParam.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "framework/GameTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The pet and wing catalogue of the gacha, held by the game manager (content/data/gacha.json).
// Items are addressed by their list index; the tier pools hold each list's items of one tier.
class DataGacha {
public:
    // The tier draw: r of [0, 100]; VIP up to the first bound, MEDIUM up to the second, else NORMAL.
    struct TierBounds {
        float vipUpTo;
        float mediumUpTo;
    };
    static constexpr TierBounds kOrdinary{2, 20};
    static constexpr TierBounds kVip{30, 101};  // a VIP stand never draws NORMAL

    // The chance of each tier in percent, as the draw gives it.
    struct TierOdds {
        float legend;
        float rare;
        float common;
    };

    std::vector<ItemGacha> itemGachaPets;
    std::vector<ItemGacha> itemGachaWings;
    std::vector<ItemGacha> itemGachaPetsVIP, itemGachaPetsMedium, itemGachaPetsNormal;
    std::vector<ItemGacha> itemGachaWingsVIP, itemGachaWingsMedium, itemGachaWingsNormal;

    int CountPets() const { return static_cast<int>(itemGachaPets.size()); }
    int CountWings() const { return static_cast<int>(itemGachaWings.size()); }

    // A uniformly random item of the pool of `tier` (VIP, MEDIUM or NORMAL); none for another tier
    // or an empty pool.
    const ItemGacha* GetGachaPet(TypeGacha tier) const;
    const ItemGacha* GetGachaWing(TypeGacha tier) const;
    // Item `id` of the pet list for Pet, of the wing list for any other kind; none for an id
    // outside the list (-1 among them).
    const ItemGacha* GetItemIndex(TypeEquipment kind, int id) const;
    // NONE unless kind is Pet or Wing and the id is in its list.
    TypeGacha GetTypeGacha(TypeEquipment kind, int id) const;
    // The items of one of `tiers`, shuffled; empty when none matches.
    std::vector<ItemGacha> GetListItemPet(const std::vector<TypeGacha>& tiers) const;
    std::vector<ItemGacha> GetListItemWing(const std::vector<TypeGacha>& tiers) const;
    // The catalogue bonus of pet or wing `id` for `option` (its first option of that stat): 0 for
    // an id outside the list, another kind and an item without such an option.
    float GetParamItem(TypeEquipment kind, int id, TypeOption option) const;

    // A copy of wing `id`'s model under `anchor`, at its origin with no turn and scale one; none
    // (logged) for an id outside the wing list, a template not registered or no anchor.
    engine::GameObject* CreateWingModel(int id, engine::Transform* anchor) const;
    // Takes the worn wing model off and puts wing `id` on at `anchor` in its place: nothing for -1
    // or without a catalogue. Every figure that wears a wing changes it through this.
    static void WearWing(const DataGacha* gacha, engine::Ref<engine::GameObject>& worn, engine::Transform* anchor, int id);

    // One tier draw, with the VIP stand's bounds when isVip.
    static TypeGacha DrawTier(bool isVip);
    static TierOdds Odds(bool isVip);
    // One roll: a tier draw, then an item of that tier's pool of `kind`; none for a kind that is
    // neither Pet nor Wing, or an empty pool.
    const ItemGacha* Roll(TypeEquipment kind, bool isVip) const;

    // {"itemGachaPets": [ItemGacha...], "itemGachaWings": [...]} (ItemGacha::FromJson); null with
    // `error` set when a list is missing or empty or an item is refused.
    static std::shared_ptr<DataGacha> FromJson(const engine::Json& json, std::string& error);

private:
    static const ItemGacha* Pick(const std::vector<ItemGacha>& pool);
    // The items of `list` of one of `tiers`, in list order.
    static std::vector<ItemGacha> OfTiers(const std::vector<ItemGacha>& list, const std::vector<TypeGacha>& tiers);
    const std::vector<ItemGacha>* List(TypeEquipment kind) const;
};

}  // namespace game
