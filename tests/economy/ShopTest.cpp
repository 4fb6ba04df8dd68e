// The cosmetics and weights shop on the game's own master scene and gym: its catalogue table,
// the pages and cells of its grids, each cell's state, buying weights (the price check among
// them), unlocking and equipping cosmetics, the weight refresh and the shop's opening and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "economy/DataShopSkin.h"
#include "economy/ItemSkinShop.h"
#include "economy/ShopCharacter.h"
#include "economy/ShopContent.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Player.h"
#include "gameplay/RotationJoystick.h"
#include "gameplay/SkinChangerFigurine.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/support/GameFixture.h"

namespace game::economy_test {
namespace {

using engine::PlayerPrefs;

// ParseJson's result is dereferenced at once, so `text` has to be well-formed JSON. The tests vary
// the table's content, not its syntax.
std::shared_ptr<DataShopSkin> Parse(const std::string& text, std::string& error) {
    return DataShopSkin::FromJson(*engine::ParseJson(text), error);
}

TEST(DataShopSkinTest, RefusesWhatTheShopCannotShow) {
    // Each entry parses as JSON and fails on content. The rows that differ little from an accepted
    // one show the rule best: {"idSkin": 1} alone is accepted below, so it is the repeat that
    // sinks the pair, and the typeUnlock of 1 that sinks the row carrying it.
    const std::vector<std::string> refused = {
        R"({})",
        R"({"dataShop": {"Shoe": []}})",
        R"({"dataShop": {"Item": []}})",
        R"({"dataShop": {"Hat": [{"typeUnlock": 8}]}})",
        R"({"dataShop": {"Hat": [{"idSkin": -1}]}})",
        R"({"dataShop": {"Hat": [{"idSkin": 1}, {"idSkin": 1}]}})",
        R"({"dataShop": {"Hat": [{"idSkin": 1, "typeUnlock": 1}]}})",
        R"({"dataShop": {"Mask": [{"idSkin": 1, "numberMoneyUnlock": "1e3"}]}})",
    };
    for (const std::string& text : refused) {
        std::string error;
        // A refusal has two halves: a null result and a non-empty message. `error` is declared
        // inside the loop so that a message from an earlier entry cannot satisfy the second check.
        EXPECT_EQ(Parse(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Id 2 is listed before id 1 so that sorting by id would be noticed. The second row has no
    // typeUnlock, which shows that the field may be left out.
    const auto shop = Parse(R"({"dataShop": {"Hat": [{"idSkin": 2, "typeUnlock": 10}, {"idSkin": 1}]}})", error);
    ASSERT_NE(shop, nullptr) << error;
    const std::vector<DataShop>& hats = shop->GetDataShop(TypeEquipment::Hat);
    ASSERT_EQ(hats.size(), 2u);
    EXPECT_EQ(hats[0].idSkin, 2) << "display order is the table's";
    // typeUnlock is tested as a set of flags, so 10 may carry other ways to unlock beside this
    // one.
    EXPECT_TRUE(HasFlag(hats[0].typeUnlock, TypeUnlockSkin::SPIN));
    EXPECT_TRUE(shop->GetDataShop(TypeEquipment::Skin).empty()) << "a kind the table lacks is logged and empty";
}

class ShopTest : public gametest::GameTest {
protected:
    ShopTest() : GameTest(11) { RegisterContent(); }
    // The advert state and the rotation lock are static and outlive the fixture. Most tests end
    // with the shop still open, which leaves the lock on, so it is cleared here for the next test.
    ~ShopTest() override {
        sdk::AdsSdk::Reset();
        RotationJoystick::isLockRotate = false;
    }

    // A player past the tutorial with `money`, in the gym.
    void Boot(const std::string& money) {
        // Saved values have to be in place before the gym is booted, because the game reads them
        // as it starts. Tests that set further keys do so before calling Boot for the same reason.
        PlayerPrefs::SetString("MONEY", money);
        BootIntoGym({0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15});
        shop = GameManager::Screens()->ShopCharacter.get();
        ASSERT_NE(shop, nullptr);
        StartAdverts();
    }

    // Tab 0 holds the weights, 1 the skins and 2 the hats. The tab is chosen after Show, and one
    // frame is run so that the checks see the shop settled.
    void Open(int tab = 0) {
        shop->Show(true, true);
        shop->ActiveContentTab(tab);
        Frames(1);
    }
    ShopContent& Grid(TypeEquipment kind) const { return *shop->GetShopContent().at(kind); }
    // `index` is the place in the grid, not the catalogue id. The two differ for cosmetics: hat 2
    // is at place 1.
    ItemSkinShop& Cell(TypeEquipment kind, int index) const { return *Grid(kind).GetItemIndex(index); }
    static BalloonRacingController* Controller() { return BalloonRacingController::Current(); }
    static Player& Figure() { return *Controller()->player; }
    static PlayerDataManager& Data() { return *PlayerDataManager::Instance; }
    static const DataMuscleUp& Weights() { return *GameManager::Instance->DataMuscleUp; }
    // A missing part counts as not shown. Only the object's own active flag is read, not its
    // parents', so a cell can be checked while its tab or the whole shop is hidden.
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) { return Shown(static_cast<const engine::Component*>(part.get())); }
    // Sprite 1 marks the item in use and sprite 0 one that is owned but not in use. A hidden badge
    // matches neither, whatever sprite it still holds.
    static bool Badge(const ItemSkinShop& cell, int sprite) {
        return Shown(cell.imgUse) && cell.imgUse->sprite == cell.spriteUse[static_cast<std::size_t>(sprite)];
    }
    // Callers check Shown on the same image where visibility matters, since the colour can be read
    // from a hidden veil too.
    static const engine::Image& Veil(const ItemSkinShop& cell) { return *cell.imgItem[1]; }
    // Equip, money, advert and unlock buttons.
    std::vector<bool> Actions() const {
        return {Shown(shop->btnEquip), Shown(shop->btnBuyGold), Shown(shop->btnBuyVideo), Shown(shop->btnBuySkinVideo)};
    }

    ShopCharacter* shop = nullptr;
};

// ---- Pages and cells ----

TEST_F(ShopTest, EachTabIsPagedSixCellsAPageAndARebuildKeepsSurplusCells) {
    Boot("0");
    ShopContent& hats = Grid(TypeEquipment::Hat);
    ASSERT_EQ(hats.itemSkins.size(), 8u) << "the hat catalogue";
    // Eight hats at six a page give (8 - 1) / 6 + 1 = 2 pages, and maxIndex is the last page's
    // index, 1.
    ASSERT_EQ(hats.pages.size(), 2u);
    EXPECT_EQ(hats.pages[0]->name, "Page_1");
    EXPECT_EQ(hats.pages[1]->name, "Page_2");
    EXPECT_EQ(hats.maxIndex, 1);
    for (int i = 0; i < 8; ++i) {
        const ItemSkinShop& cell = Cell(TypeEquipment::Hat, i);
        EXPECT_EQ(cell.gameObject()->name, "Item_" + std::to_string(i));
        // A cell sits two levels below its page, hence the double parent. Places 0 to 5 divide
        // down to page 0, and places 6 and 7 to page 1.
        EXPECT_EQ(cell.transform()->parent()->parent(), hats.pages[static_cast<std::size_t>(i / 6)]->transform());
    }
    std::vector<DataShop> five(shop->dataShopSkin->GetDataShop(TypeEquipment::Hat).begin(),
                               shop->dataShopSkin->GetDataShop(TypeEquipment::Hat).begin() + 5);
    // Five rows fit on one page, so maxIndex falls to 0 while the three cells left over stay in
    // itemSkins. The list's size is therefore no measure of how many items are on offer.
    hats.InitContent(five, false);
    EXPECT_EQ(hats.itemSkins.size(), 8u);
    EXPECT_EQ(hats.maxIndex, 0);
    // Subtracting one before dividing keeps a full last page from adding an empty one: 12 weights
    // would give 11 / 6 + 1 = 2 pages, and 13 would give 3.
    EXPECT_EQ(Grid(TypeEquipment::Item).pages.size(), static_cast<std::size_t>((Weights().Count() - 1) / 6 + 1));
}

TEST_F(ShopTest, PagingRedrawsTheDotsAndReopeningOnTheWeightsTabKeepsItsPage) {
    Boot("0");
    Open();
    ShopContent& weights = Grid(TypeEquipment::Item);
    EXPECT_EQ(shop->listObjTabBottom->shownPage(), 0);
    // The jump is made without animation, so the grid's index and the dots are checked straight
    // away with no frames run.
    weights.scrollViewController->GoToPage(2, false);
    EXPECT_EQ(weights.currentIndex, 2);
    EXPECT_EQ(shop->listObjTabBottom->shownPage(), 2);
    shop->OnBackPressed();
    // Open asks for tab 0 again, which is already the current tab, so this does not count as a
    // switch and page 2 is kept.
    Open();
    EXPECT_EQ(weights.scrollViewController->currentPage(), 2);
    shop->ActiveContentTab(1);
    shop->ActiveContentTab(0);
    EXPECT_EQ(weights.scrollViewController->currentPage(), 0) << "a switch of tabs starts at the first page";
}

// ---- Cell states ----

TEST_F(ShopTest, AFreshGameShowsTheFirstWeightInUseAndOnlyTheNextForSale) {
    Boot("0");
    Open();
    const ItemSkinShop& first = Cell(TypeEquipment::Item, 0);
    EXPECT_TRUE(Badge(first, 1));
    EXPECT_TRUE(Shown(first.imgItem[0]));
    // The shop's record of the item in use is compared by address, so it must be this very cell
    // and not one with equal data.
    EXPECT_EQ(shop->itemSkinShopUse.get(), &first);
    EXPECT_EQ(shop->txtNumberMuscle->text, "POWER +1");
    ItemSkinShop& next = Cell(TypeEquipment::Item, 1);
    ASSERT_TRUE(Shown(next.imgItem[1]));
    EXPECT_FLOAT_EQ(Veil(next).color.a, 190.0f / 255.0f);
    // Full red tells the next weight for sale from the later ones, whose veil keeps the cell's own
    // veilColor. Both kinds are veiled, so visibility alone would not separate them.
    EXPECT_FLOAT_EQ(Veil(next).color.r, 1.0f);
    EXPECT_FALSE(Shown(next.imgUse));
    ItemSkinShop& later = Cell(TypeEquipment::Item, 2);
    EXPECT_TRUE(Shown(later.imgItem[1]));
    EXPECT_FLOAT_EQ(Veil(later).color.r, later.veilColor.r);

    next.OnClickBtnView();
    // Both ways to pay are offered even with no money. Only the money button's sprite shows that
    // the price of 30 is out of reach.
    EXPECT_EQ(Actions(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(shop->txtMoneyBuy->text, "30");
    EXPECT_EQ(shop->btnBuyGold->GetComponent<engine::Image>()->sprite, shop->spriteBuys[1]) << "no money";
    later.OnClickBtnView();
    EXPECT_EQ(Actions(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(shop->itemSkinShop.get(), &next) << "a locked weight is not selected";
}

TEST_F(ShopTest, CosmeticCellsShowEquippedOwnedAndLocked) {
    // Ownership is one key per hat, ending in the hat's id, while the equipped hat is a single key
    // holding the id. Hats 2 and 3 are owned here, and hat 1 at place 0 stays locked.
    PlayerPrefs::SetInt("DataTypeSkinHat3", 1);
    PlayerPrefs::SetInt("DataTypeSkinHat2", 1);
    PlayerPrefs::SetInt("DataEquipSkinHat", 2);
    Boot("0");
    Open(2);
    EXPECT_EQ(shop->itemSkinShopUse.get(), &Cell(TypeEquipment::Hat, 1)) << "hat 2 sits at place 1";
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Hat, 1), 1));
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Hat, 2), 0));
    EXPECT_FALSE(Shown(Cell(TypeEquipment::Hat, 0).imgUse));
    EXPECT_FALSE(Shown(shop->txtNumberMuscle)) << "the gain line is the weights tab's";

    Cell(TypeEquipment::Hat, 0).OnClickBtnView();
    // A locked cosmetic offers only the unlock advert, an owned one only Equip, and the equipped
    // one nothing.
    EXPECT_EQ(Actions(), (std::vector<bool>{false, false, false, true}));
    Cell(TypeEquipment::Hat, 2).OnClickBtnView();
    EXPECT_EQ(Actions(), (std::vector<bool>{true, false, false, false}));
    Cell(TypeEquipment::Hat, 1).OnClickBtnView();
    EXPECT_EQ(Actions(), (std::vector<bool>{false, false, false, false}));
}

// ---- Buying weights ----

struct PriceCase {
    const char* money;
    const char* catalogueprice;  // what the button's look and the check read
    // The purchase is judged by three results together: the weight owned, the weight in use and
    // the money left.
    bool bought;
    const char* moneyAfter;
};

class ShopPriceTest : public ShopTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPriceTest, NoPurchasePaysMoreThanTheMoneyHeld) {
    Boot(GetParam().money);
    Open();
    ItemSkinShop& next = Cell(TypeEquipment::Item, 1);
    // Only the cell's copy of the price is changed, and before the click that selects it. The
    // weights table still asks 30, so with 20 held and a catalogue price of 10 the first check
    // passes but the payment is refused and the 20 stays.
    next.dataShop.numberMoneyUnlock = GetParam().catalogueprice;
    next.OnClickBtnView();
    shop->OnClickBuyGold();
    EXPECT_EQ(Data().GetDataIdItemWeight(), GetParam().bought ? 1 : 0);
    EXPECT_EQ(Data().GetDataIdItemUse(), GetParam().bought ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), GetParam().moneyAfter);
    // The saved amount and the figure's own amount are both checked, because a purchase has to
    // keep them equal.
    EXPECT_EQ(Figure().GetMoney(), GetParam().moneyAfter);
}

// The weights table asks 30 for weight 1.
INSTANTIATE_TEST_SUITE_P(Prices, ShopPriceTest,
                         testing::Values(PriceCase{"29", "30", false, "29"}, PriceCase{"30", "30", true, "0"},
                                         PriceCase{"100", "30", true, "70"},
                                         PriceCase{"20", "10", false, "20"}));  // a catalogue price below the table's

TEST_F(ShopTest, ABoughtWeightIsInUseInTheHandsAndTheNextOneGoesOnSale) {
    Boot("1000");
    Open();
    Cell(TypeEquipment::Item, 1).OnClickBtnView();
    shop->OnClickBuyGold();
    // 1000 less the table's 30.
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "970");
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Item, 1), 1));
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Item, 0), 0));
    EXPECT_FALSE(Shown(Cell(TypeEquipment::Item, 1).imgItem[1]));
    EXPECT_FLOAT_EQ(Veil(Cell(TypeEquipment::Item, 2)).color.r, 1.0f) << "weight 2 is next";
    EXPECT_EQ(Figure().indexItem, 1);
    EXPECT_EQ(Figure().GetMuscleUp(), Weights().GetItemWeight(1).numberMuscleUp);
    EXPECT_EQ(GameManager::Instance->MainLobby()->txtNameItemUse->text, "BLUE DUMBBELL");

    // The gems are noted just before the advert, so the check counts only what this purchase adds.
    const int gems = PlayerPrefs::GetInt("GEM", 0);
    Cell(TypeEquipment::Item, 2).OnClickBtnView();
    shop->OnClickBuyVideo();
    // The weight is granted once the video has run, so the clock has to pass its end before
    // anything is checked.
    Seconds(4);
    EXPECT_EQ(Data().GetDataIdItemWeight(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "970") << "the advert pays for it";
    EXPECT_EQ(PlayerPrefs::GetInt("GEM", 0), gems + 5);
}

TEST_F(ShopTest, PuttingAnOwnedWeightInUseRefreshesTheHandsTheGainAndTheLobby) {
    // IdItemWeight is the highest weight owned and IdItemWeightUse the one in the hands. Equipping
    // weight 1 must move only the second, or weights 2 and 3 would be lost.
    PlayerPrefs::SetInt("IdItemWeight", 3);
    PlayerPrefs::SetInt("IdItemWeightUse", 3);
    Boot("0");
    Open();
    Cell(TypeEquipment::Item, 1).OnClickBtnView();
    EXPECT_EQ(Actions(), (std::vector<bool>{true, false, false, false}));
    shop->OnClickEquip();
    EXPECT_EQ(Data().GetDataIdItemUse(), 1);
    EXPECT_EQ(Data().GetDataIdItemWeight(), 3);
    EXPECT_EQ(Figure().indexItem, 1);
    EXPECT_EQ(Figure().GetMuscleUp(), Weights().GetItemWeight(1).numberMuscleUp);
    // The held weight is looked up under the figure's current body index, since each body has its
    // own slot.
    const engine::GameObject* held = Figure().itemWeights[static_cast<std::size_t>(Figure().indexRobBig)].get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name, engine::Resources::Load(Weights().GetItemWeight(1).item)->build()->name);
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Item, 1), 1));
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Item, 3), 0));
}

// The shop is never opened here: its cells have to follow the lobby's purchase while hidden.
TEST_F(ShopTest, TheLobbysPurchaseShowsInTheShop) {
    Boot("1000");
    GameManager::Instance->MainLobby()->OnClickBuy();
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Item, 1), 1));
    EXPECT_FLOAT_EQ(Veil(Cell(TypeEquipment::Item, 2)).color.r, 1.0f);
}

// ---- Cosmetics ----

TEST_F(ShopTest, AnAdvertUnlocksASkinEquipsItDressesTheFigureAndPaysFiveGems) {
    Boot("0");
    Open(1);
    ItemSkinShop& cell = Cell(TypeEquipment::Skin, 3);
    // The id is taken from the cell because the saved keys and the texture lookup go by id, not by
    // place.
    const int id = cell.dataShop.idSkin;
    ASSERT_FALSE(Data().GetUnlockSkin(TypeEquipment::Skin, id));
    cell.OnClickBtnView();
    shop->OnClickBuySkinVideo();
    Seconds(4);
    EXPECT_TRUE(Data().GetUnlockSkin(TypeEquipment::Skin, id));
    EXPECT_EQ(Data().GetIdEquipSkin(TypeEquipment::Skin), id);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM", 0), 5);
    EXPECT_EQ(Figure().skinnedMesh->GetShownTexture("_BaseMap"), PlayerDataManager::Instance->DataTextureSkin->GetSkin(id));
    EXPECT_TRUE(Badge(cell, 1));
    EXPECT_FALSE(Shown(shop->btnBuySkinVideo));
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Skin, 14), 0)) << "the first run's skin 15 is owned, no longer equipped";
}

TEST_F(ShopTest, EquippingAnOwnedHatChangesTheHatOnlyAndThePreviewWearsIt) {
    PlayerPrefs::SetInt("DataTypeSkinHat4", 1);
    PlayerPrefs::SetInt("IdItemWeight", 2);
    // The weight in use differs from the highest one owned, so an equip that wrote to the weights
    // by mistake would show.
    PlayerPrefs::SetInt("IdItemWeightUse", 1);
    Boot("0");
    Open(2);
    const int skin = Data().GetIdEquipSkin(TypeEquipment::Skin);
    Cell(TypeEquipment::Hat, 3).OnClickBtnView();
    shop->OnClickEquip();
    EXPECT_EQ(Data().GetIdEquipSkin(TypeEquipment::Hat), 4);
    EXPECT_EQ(Data().GetIdEquipSkin(TypeEquipment::Skin), skin);
    EXPECT_EQ(Data().GetDataIdItemUse(), 1);
    EXPECT_TRUE(Badge(Cell(TypeEquipment::Hat, 3), 1));
    shop->OnBackPressed();
    Open(2);
    // The shop holds its dresser through a base type, and the cast gives access to the hat it has
    // put on. Hats is indexed by id, so hat 4 is entry 4 although its cell is at place 3.
    const auto* dresser = dynamic_cast<const SkinChangerFigurine*>(shop->skinChanger.get());
    ASSERT_NE(dresser, nullptr);
    ASSERT_NE(dresser->hat.get(), nullptr);
    EXPECT_EQ(dresser->hat->name, PlayerDataManager::Instance->DataTextureSkin->Hats[4]);
}

TEST_F(ShopTest, TheCameraPadIsLockedWhileTheShopIsOpen) {
    Boot("0");
    Open();
    EXPECT_TRUE(RotationJoystick::isLockRotate);
    // Opening the shop selects nothing, so no action button is offered until a cell is clicked.
    EXPECT_EQ(Actions(), (std::vector<bool>{false, false, false, false}));
    shop->OnBackPressed();
    EXPECT_FALSE(RotationJoystick::isLockRotate);
}

}  // namespace
}  // namespace game::economy_test
