#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageDots.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"
#include "screens/UICanvas.h"

namespace game {

class AnimationUI;
class DataShopGacha;
class ItemShopGacha;
class MyDataObject;
class PreviewShopRotate;
class ShopContentGacha;
class ShopTabGacha;
class UiGachapon;
struct OptionParam;

// The pet and wing collection: two tabs of paged grids of the whole catalogue, a turntable with
// the selected item's model, its copies, stars and bonuses, equip and unequip, and the level-up
// with five copies. It works on the roll screen's collections and saves them itself. Shown by
// activating its object; while shown it hides the lobby HUD, the currency bar and the incoming
// challenge panel and locks the camera's turning.
class ShopGachaCharacter : public UICanvas {
public:
    static constexpr int kOptionRows = 3;
    static constexpr float kStarFlightSeconds = 0.5f;

    std::vector<engine::Ref<ShopContentGacha>> contents;  // 0 Pet, 1 Wing
    std::vector<engine::Ref<ShopTabGacha>> tabs;          // same order
    std::map<game::TypeEquipment, engine::Ref<ShopContentGacha>> shopContentsDictionary;
    engine::Ref<engine::PageDots> listObjTabBottom;
    engine::Ref<engine::Button> btnClose;
    std::shared_ptr<DataShopGacha> dataShopGacha;
    engine::Ref<game::UiGachapon> UiGachapon;

    // The turntable.
    std::vector<engine::Ref<engine::GameObject>> objPets;   // one preview model per catalogue id
    std::vector<engine::Ref<engine::GameObject>> objWings;
    engine::Ref<engine::GameObject> itemPet;  // the model shown now
    engine::Ref<engine::GameObject> itemWing;
    std::vector<engine::Ref<PreviewShopRotate>> previewShops;  // 0 the pet stage, 1 the wing stage
    engine::Ref<engine::GameObject> objShadow;

    // The selection.
    engine::Ref<ItemShopGacha> itemShopGacha;
    engine::Ref<ItemShopGacha> itemGachaPet;
    engine::Ref<ItemShopGacha> itemGachaWing;
    game::TypeEquipment TypeEquipment = game::TypeEquipment::Pet;  // the kind last acted on
    int number = 0;  // the selected item's copies
    int index = 0;   // the selected item's level

    // The panel.
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Image> power;  // the copy bar
    std::vector<engine::Ref<engine::Image>> listStars;
    std::array<engine::Sprite, 2> iconStars;  // 0 empty, 1 filled
    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // one per star
    engine::Ref<engine::Button> btnUpgrade;
    std::array<engine::Sprite, 2> bgUpgrades;  // 0 plain, 1 a level-up is possible
    engine::Ref<AnimationUI> animationUI;
    std::array<engine::Ref<engine::GameObject>, kOptionRows> objOptions;
    std::array<engine::Ref<engine::Text>, kOptionRows> txtOptions;
    std::array<engine::Ref<engine::Text>, kOptionRows> txtUpgradeOptions;
    std::array<engine::Ref<engine::GameObject>, kOptionRows> objIconUpgrade;
    std::array<engine::Ref<engine::GameObject>, kOptionRows> objMaxlv;

    // Set-up, once at game start: collections, grids, tabs, the first pet selected, buttons bound.
    void InitConfig();
    // Re-initialises every cell of the kind's grid where it stands.
    void ReloadLayout(game::TypeEquipment kind);
    void ActiveContentTab(int tab);
    void OnClickTab(int tab);
    ShopContentGacha* GetShopContentIndex(int grid) const;
    ShopContentGacha* Grid(game::TypeEquipment kind) const;
    MyDataObject* GetMyDataObject(game::TypeEquipment kind) const;
    void Save(game::TypeEquipment kind) const;
    // Dresses the figure of the map in the equipped pet and wing: the matching map's walking figure
    // on the matching map, the player's figure elsewhere.
    static void ChangeSkinAll();
    // Puts item `id` of `kind` on the turntable (or, not shown, takes the kind's model off).
    void ActiveItem(game::TypeEquipment kind, int id, ItemShopGacha* cell, bool shown);
    void Preview(int copies, int level, ItemShopGacha* cell, const std::string& name);
    void SetTextOptionItem(game::TypeEquipment kind, int id);
    void SetOption(int row, const OptionParam& option, int level, int copies, bool owned);
    void SetLevelStars();
    void SetupTabBottom(int current, int count);
    // Five copies for one level: the star flies for 0.5 s, then the cell selected at the tap levels up.
    void OnClickUpgrade();
    void OnClose();

    void OnEnable() override;
    void OnDisable() override;

private:
    void HideModels();
    void ShowUpgradeButton(bool levelUpReady);
    void FinishLevelUp(int star, const engine::Ref<ItemShopGacha>& cell);
    bool bound = false;
};

}  // namespace game
