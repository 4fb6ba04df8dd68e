#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageDots.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"
#include "screens/UICanvas.h"

namespace game {

class DataShopSkin;
class DataTextureSkin;
class ItemSkinShop;
class Player;
class PlayerDataManager;
class ShopContent;
class ShopTab;
class SkinChanger;

// The cosmetics and weights shop: one tab per kind (tab 0 the weights), each a paged grid of the
// catalogue's cells. Weights are bought with money or an advert and put in use; skins, hats and
// masks are unlocked by an advert, which equips them at once, and equipped.
class ShopCharacter : public UICanvas {
public:
    std::vector<engine::Ref<ShopContent>> contents;  // one per tab, in tab order
    std::vector<engine::Ref<ShopTab>> tabs;
    std::map<TypeEquipment, engine::Ref<ShopContent>> shopContentsDictionary;
    engine::Ref<engine::PageDots> listObjTabBottom;
    engine::Ref<SkinChanger> skinChanger;  // the preview figure's dresser
    std::shared_ptr<DataShopSkin> dataShopSkin;
    engine::Ref<PlayerDataManager> DataSkin;
    std::shared_ptr<game::DataTextureSkin> DataTextureSkin;
    engine::Ref<engine::Button> btnEquip, btnBuyGold, btnBuyVideo, btnBuySkinVideo, btnClose;
    engine::Ref<engine::Text> txtMoneyBuy, txtName, txtNumberMuscle;
    engine::Ref<engine::Image> imgIcon;
    std::string gold;  // the selected weight's catalogue price
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<ItemSkinShop> itemSkinShop;     // selected
    engine::Ref<ItemSkinShop> itemSkinShopUse;  // in use
    std::array<engine::Sprite, 2> spriteBuys;   // the money button: [0] affordable, [1] not
    std::array<std::string, 2> materials;       // the price text, alike

    // Once: builds every tab and binds the action buttons.
    void Configure(PlayerDataManager& dataSkin, std::shared_ptr<game::DataTextureSkin> dataTextureSkin);
    void Show(bool isShown, bool isHideMain) override;
    void OnBackPressed() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActiveContentTab(int index);
    int ActiveTab() const { return activeTab; }
    // Shows every cell of `kind` afresh from the catalogue and the saved game; the grid stays put.
    void ReloadLayout(TypeEquipment kind);
    void SetupTabBottom(int current, int count);
    const std::map<TypeEquipment, engine::Ref<ShopContent>>& GetShopContent() const { return shopContentsDictionary; }

    void OnClickEquip();
    void OnClickBuyGold();
    void OnClickBuyVideo();
    void OnClickBuySkinVideo();

    // What the cells ask of the shop.
    void ShowActions(bool equip, bool buyGold, bool buyVideo, bool buySkinVideo);
    void Select(ItemSkinShop& cell);
    void ShowIcon(const ItemSkinShop& cell);
    void ShowPriceLook(bool affordable);
    void Preview(TypeEquipment kind, int id);
    // The player's figure takes body skin `id`.
    void DressFigure(int id);
    ItemSkinShop* CellAt(TypeEquipment kind, int index) const;
    // The player's figure of the loaded play scene.
    static Player* Figure();

private:
    void BindButtons();
    void ShowInUse(const ShopContent& grid);
    // The preview figure in what is equipped.
    void DressPreview();

    int activeTab = -1;
};

}  // namespace game
