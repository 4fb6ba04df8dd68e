// The gacha screens on the game's own master scene and gym: the stand popup's rolls and price, the
// roll screen's save-then-wear order, the stand tutorial's free first roll, and the collection's
// copies, levels, option rows, equip and unequip.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battles/MobManager.h"
#include "battles/NpcGacha.h"
#include "content/Content.h"
#include "economy/DataGacha.h"
#include "economy/ItemShopGacha.h"
#include "economy/MyDataObject.h"
#include "economy/ShopContentGacha.h"
#include "economy/ShopGachaCharacter.h"
#include "economy/UiGacha.h"
#include "economy/UiGachapon.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/SaveData.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "tests/support/GameFixture.h"

namespace game::gacha_screens_test {
namespace {

using engine::PlayerPrefs;

// Stored entries of one kind: {id, level, copies}.
struct Owned {
    // The copies leave out the first win, so an item won once has number 0.
    int id, level, number;
};

// Builds the stored text for a test. Entries go straight into the list and not through AddItem, so
// level and number are saved exactly as given and nothing is counted.
std::string Collection(TypeEquipment kind, std::initializer_list<Owned> entries) {
    MyDataObject owned;
    const OptionParam power{TypeOption::POWER, "Power", ' ', 10000};
    const OptionParam speed{TypeOption::SPEED, "Speed", ' ', 2};
    for (const Owned& entry : entries) owned.dataObjects.push_back({kind, entry.id, "Item", {power, speed}, entry.level, entry.number});
    return owned.ToJson();
}

class GachaScreensTest : public gametest::GameTest {
protected:
    // Content is registered in the constructor, so it is in place before a test boots the gym.
    GachaScreensTest() : GameTest(7) { RegisterContent(); }

    static BalloonRacingController* Mode() { return BalloonRacingController::Current(); }
    static UiController& Screens() { return *GameManager::Screens(); }
    // The screens are looked up on each call through the current UiController, so these accessors
    // work only once the gym is booted.
    static UiGacha& Popup() { return *Screens().uigacha->GetComponent<UiGacha>(); }
    static UiGachapon& Roll() { return *Screens().uiGachapon->GetComponent<UiGachapon>(); }
    static ShopGachaCharacter& Shop() { return *Screens().shopGachaCharacter->GetComponent<ShopGachaCharacter>(); }
    static Player& Figure() { return *Mode()->player; }

    // A stand that ignores the world: only its popup fields are read.
    static NpcGacha* Stand(TypeEquipment kind, int price, bool isVideo = false) {
        engine::GameObject* object = engine::GameObject::Create("stand");
        // Switched off before the component is added, so the stand is never an active part of the
        // gym.
        object->SetActive(false);
        auto* stand = object->AddComponent<NpcGacha>();
        stand->typeEquipment = kind;
        stand->numberGem = price;
        stand->isVideo = isVideo;
        return stand;
    }

    // The cell is dereferenced unchecked, so the id must be one that the grid of this kind holds.
    ItemShopGacha& Cell(TypeEquipment kind, int id) { return *Shop().Grid(kind)->GetItemIndex(id); }
    // Reads the collection held in memory by the roll screen, while Stored() below loads it anew
    // from the preferences. A change that was made but not saved shows up as a difference between
    // the two.
    static const DataObject* Entry(TypeEquipment kind, int id) { return Roll().GetMyDataObject(kind)->GetItemIndex(id); }
    static const DataObject* Stored(TypeEquipment kind, int id) {
        // Static so that the returned pointer outlives the call. The next call replaces the
        // collection, so a pointer from an earlier call must not be kept.
        static std::optional<MyDataObject> read;
        read = SaveData::LoadFromJson(kind);
        return read ? read->GetItemIndex(id) : nullptr;
    }
};

TEST_F(GachaScreensTest, GemRollSavesAndEquipsAtOnceWearsOnClaimAndIsRefusedWhenShort) {
    // Enough for one roll at 100 but not for two: the first leaves 50, and the second must be
    // refused.
    PlayerPrefs::SetInt("GEM", 150);
    BootIntoGym();
    Screens().ShowUiGacha(true, Stand(TypeEquipment::Wing, 100));
    ASSERT_TRUE(Popup().isShow);
    EXPECT_EQ(Popup().txtGem->text, "100");
    EXPECT_EQ(Popup().txtRare->text, "18%");

    Popup().OnClickGachaGem();
    EXPECT_EQ(PlayerPrefs::GetInt("GEM"), 50);
    ASSERT_TRUE(Roll().itemGacha);
    const int id = Roll().itemGacha->id;
    ASSERT_TRUE(Stored(TypeEquipment::Wing, id));  // saved and equipped while the reel runs
    EXPECT_EQ(PlayerPrefs::GetInt("ItemGachaWing"), id);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinWing"), id);
    // The preferences already name the new wing while the figure still wears none. A roll that has
    // been paid for is therefore kept if the game is killed before the claim.
    EXPECT_EQ(Figure().idWing, -1);
    EXPECT_FALSE(Roll().btnClaim->gameObject()->activeSelf());
    // Long enough for the reel to stop, after which the claim button appears.
    Seconds(5.1);
    // Asks for activeInHierarchy because a button switched on under a hidden parent could not be
    // tapped.
    ASSERT_TRUE(Roll().btnClaim->gameObject()->activeInHierarchy());
    Roll().OnClickBtnClaim();
    EXPECT_FALSE(Roll().gameObject()->activeSelf());
    EXPECT_EQ(Figure().idWing, id);
    EXPECT_NE(Figure().GetItemWing(), nullptr);

    Popup().OnClickGachaGem();  // 50 gems for a roll of 100
    EXPECT_FALSE(Roll().gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("GEM"), 50);
    // The first sprite is the button's look when the gems fall short of the price.
    EXPECT_EQ(Popup().btnGem->GetComponent<engine::Image>()->sprite, Popup().sprites[0]);
}

TEST_F(GachaScreensTest, VipStandShowsTheDrawsOddsAndItsReelHoldsNoCommonItem) {
    BootIntoGym();
    NpcGacha* stand = Stand(TypeEquipment::Pet, 300, true);
    stand->percentLegend = 50;  // authored odds the draw does not use
    Screens().ShowUiGacha(true, stand);
    EXPECT_EQ(Popup().txtLegendary->text, "30%");
    EXPECT_EQ(Popup().txtRare->text, "70%");
    // The whole row is hidden through the label's parent, since a VIP stand's odds for a common
    // item are 0.
    EXPECT_FALSE(Popup().txtCommon->transform()->parent()->gameObject()->activeSelf());
    const DataGacha& gacha = *GameManager::Instance->DataGacha;
    // Opened with a chosen prize and no draw, so the test does not depend on which item a roll
    // would give. Every icon on the reel is then compared with every common pet.
    Screens().OpenGacha(TypeEquipment::Pet, true, gacha.itemGachaPetsVIP.front());
    for (const auto& icon : Roll().listImage)
        for (const ItemGacha& common : gacha.itemGachaPetsNormal) EXPECT_NE(icon->sprite, common.icon);
}

TEST_F(GachaScreensTest, StandTutorialRollsFreeWithoutCloseUntilTheFirstClaimEndsItForGood) {
    // With no gems at all, only a free roll can get through.
    PlayerPrefs::SetInt("GEM", 0);
    BootIntoGym();
    auto* mobs = engine::GameObject::Create("MobManager")->AddComponent<MobManager>();
    // Set before the popup opens, so its first display already shows the free price and hides the
    // close button.
    mobs->isTutGacha = true;
    Screens().ShowUiGacha(true, Stand(TypeEquipment::Pet, 100));
    EXPECT_EQ(Popup().txtGem->text, "FREE");
    EXPECT_FALSE(Popup().btnClose->gameObject()->activeSelf());
    Popup().OnClickGachaGem();
    EXPECT_TRUE(Roll().gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("GEM"), 0);
    Seconds(5.1);
    // The claim ends the tutorial, not the roll: the flag is still needed while the reel runs.
    Roll().OnClickBtnClaim();
    EXPECT_FALSE(mobs->isTutGacha);
    EXPECT_EQ(Popup().txtGem->text, "100");  // the popup still up now asks the price
    EXPECT_TRUE(Popup().btnClose->gameObject()->activeSelf());
}

// Both screens count copies alike: five spare copies buy a level, the rest stay.
TEST_F(GachaScreensTest, RollScreenLevelsUpWithFiveSpareCopies) {
    // Each roll below adds one copy before the level-up is judged. The counts become 3 + 1 = 4,
    // which is one short, 4 + 1 = 5, just enough, and 9 + 1 = 10, enough for two levels.
    PlayerPrefs::SetString("DataSkinGamePet", Collection(TypeEquipment::Pet, {{0, 0, 3}, {1, 0, 4}, {2, 4, 9}}));
    BootIntoGym();
    const DataGacha& gacha = *GameManager::Instance->DataGacha;
    struct Case {
        int id;
        bool offered;
        int level, number;  // after the tap
    };
    // Pet 1 pays its five copies and goes to level 1 with none left. Pet 2 goes from level 4 to 5
    // and keeps 10 - 5 = 5 copies, which it can no longer use.
    for (const Case& c : {Case{0, false, 0, 4}, Case{1, true, 1, 0}, Case{2, true, 5, 5}}) {
        // The id serves as the index here, which relies on the catalogue keeping each item at the
        // position of its id.
        Screens().OpenGacha(TypeEquipment::Pet, false, gacha.itemGachaPets[static_cast<std::size_t>(c.id)]);
        Seconds(5.1);
        EXPECT_EQ(Roll().objUpgrade->activeSelf(), c.offered) << c.id;
        // Also called when no level-up is offered, where it must leave level and copies alone.
        Roll().OnClickUpgrade();
        ASSERT_TRUE(Stored(TypeEquipment::Pet, c.id));
        EXPECT_EQ(Stored(TypeEquipment::Pet, c.id)->level, c.level) << c.id;
        EXPECT_EQ(Stored(TypeEquipment::Pet, c.id)->number, c.number) << c.id;
        EXPECT_EQ(Roll().txtNumber->text, std::to_string(c.number) + "/5") << c.id;
        EXPECT_FALSE(Roll().objUpgrade->activeSelf()) << c.id;  // level 5 or fewer than five copies left
        // Closes the roll screen, so that the next case opens it afresh.
        Roll().OnClickBtnClaim();
    }
}

TEST_F(GachaScreensTest, CollectionLevelsWithFiveCopiesUpToLevelFiveOnTheCellTapped) {
    // The four pets stand around the limits: one copy short, exactly one level's worth, two
    // levels' worth, and already at the highest level with copies to spare.
    PlayerPrefs::SetString("DataSkinGamePet",
                           Collection(TypeEquipment::Pet, {{0, 0, 4}, {1, 0, 5}, {2, 0, 10}, {3, 5, 7}}));
    BootIntoGym();
    Screens().OpenShowUiShopGacha(true);
    ASSERT_TRUE(Shop().IsShow());

    Cell(TypeEquipment::Pet, 0).OnClickEvent(ItemShopGacha::kSelect);
    Shop().OnClickUpgrade();  // four copies: nothing
    Seconds(0.6);
    EXPECT_EQ(Entry(TypeEquipment::Pet, 0)->level, 0);

    Cell(TypeEquipment::Pet, 2).OnClickEvent(ItemShopGacha::kSelect);
    // Each tap has to take its own five copies at once: 10 - 5 - 5 = 0 and two levels. If the
    // second tap still saw ten copies, the count would come out wrong.
    Shop().OnClickUpgrade();
    Shop().OnClickUpgrade();  // two quick taps with ten copies
    // The level-ups under way must stay with pet 2. If the cell were looked up only when the star
    // lands, they would go to pet 1 instead.
    Cell(TypeEquipment::Pet, 1).OnClickEvent(ItemShopGacha::kSelect);  // another cell before the star lands
    Shop().OnClickUpgrade();  // a third tap, on the newly selected cell
    Seconds(0.6);
    EXPECT_EQ(Stored(TypeEquipment::Pet, 2)->level, 2);
    EXPECT_EQ(Stored(TypeEquipment::Pet, 2)->number, 0);
    EXPECT_EQ(Stored(TypeEquipment::Pet, 1)->level, 1);
    EXPECT_EQ(Stored(TypeEquipment::Pet, 1)->number, 0);
    // The label follows the selected cell, which is pet 1 by now.
    EXPECT_EQ(Shop().txtNumber->text, "0/5");

    Cell(TypeEquipment::Pet, 3).OnClickEvent(ItemShopGacha::kSelect);  // level 5: no level-up, maximum badges
    EXPECT_FALSE(Shop().btnUpgrade->gameObject()->activeSelf());
    EXPECT_TRUE(Shop().objMaxlv[0]->activeSelf());
    EXPECT_TRUE(Shop().objMaxlv[2]->activeSelf());
    EXPECT_FALSE(Shop().objOptions[1]->activeSelf());  // two options fill the first and last rows
    // Called although the button is hidden, because the limit has to hold in the method itself.
    // The seven copies must stay unspent.
    Shop().OnClickUpgrade();
    Seconds(0.6);
    EXPECT_EQ(Entry(TypeEquipment::Pet, 3)->level, 5);
    EXPECT_EQ(Entry(TypeEquipment::Pet, 3)->number, 7);
}

TEST_F(GachaScreensTest, CollectionShowsTheBonusGameplayAppliesAndOnlyTheOptionsAnItemHas) {
    // Level 3 with six copies is chosen on purpose: neither the level nor a possible level-up may
    // change the bonus shown.
    PlayerPrefs::SetString("DataSkinGamePet", Collection(TypeEquipment::Pet, {{0, 3, 6}}));
    BootIntoGym();
    Screens().OpenShowUiShopGacha(true);
    Cell(TypeEquipment::Pet, 0).OnClickEvent(ItemShopGacha::kSelect);
    const float bonus = GameManager::Instance->DataGacha->GetParamItem(TypeEquipment::Pet, 0, TypeOption::POWER);
    EXPECT_EQ(bonus, 10000);  // what the pump receives, whatever the level
    EXPECT_EQ(Shop().txtOptions[0]->text, "Power + 10000");
    EXPECT_FALSE(Shop().txtUpgradeOptions[0]->gameObject()->activeSelf());

    // A VIP item that is not owned reads three options; the catalogue's has three.
    const DataGacha& gacha = *GameManager::Instance->DataGacha;
    // Taken as a number, which stays usable after the catalogue is replaced further down.
    const int vip = gacha.itemGachaPetsVIP.front().id;
    Cell(TypeEquipment::Pet, vip).OnClickEvent(ItemShopGacha::kSelect);
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(Shop().objOptions[static_cast<std::size_t>(row)]->activeSelf()) << row;
    // With one option left, a VIP item shows only that one.
    auto trimmed = std::make_shared<DataGacha>(gacha);
    // Only the copy is cut down to its first option; the loaded catalogue stays whole.
    trimmed->itemGachaPets[static_cast<std::size_t>(vip)].options.resize(1);
    // From here on the old catalogue may be gone, so the reference to it must not be used again.
    GameManager::Instance->DataGacha = trimmed;
    // The rows are filled when a cell is tapped, so the same cell is tapped again to read the new
    // catalogue.
    Cell(TypeEquipment::Pet, vip).OnClickEvent(ItemShopGacha::kSelect);
    EXPECT_TRUE(Shop().objOptions[0]->activeSelf());
    EXPECT_FALSE(Shop().objOptions[1]->activeSelf());
    EXPECT_FALSE(Shop().objOptions[2]->activeSelf());
}

TEST_F(GachaScreensTest, EquipAndUnequipWriteBothKeysAndDressTheFigure) {
    PlayerPrefs::SetString("DataSkinGameWing", Collection(TypeEquipment::Wing, {{1, 0, 0}}));
    BootIntoGym();
    Screens().OpenShowUiShopGacha(true);
    // Tab 1 holds the wings, and the taps on wing cells below are made with that tab open.
    Shop().ActiveContentTab(1);
    Cell(TypeEquipment::Wing, 1).OnClickEvent(ItemShopGacha::kEquip);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemGachaWing"), 1);
    EXPECT_EQ(Figure().idWing, 1);
    ASSERT_NE(Figure().GetItemWing(), nullptr);
    // The wing must hang from its mount point, or it would not move with the figure.
    EXPECT_EQ(Figure().GetItemWing()->transform()->parent(), Figure().posCreateWing.get());

    Cell(TypeEquipment::Wing, 1).OnClickEvent(ItemShopGacha::kUnequip);
    // Taking a wing off stores -1 in both keys. Id 0 is a real wing, so 0 could not mean none.
    EXPECT_EQ(PlayerPrefs::GetInt("ItemGachaWing"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinWing"), -1);
    EXPECT_EQ(Shop().itemShopGacha.get(), &Cell(TypeEquipment::Wing, 0));  // the first wing selected
    // A frame passes before the figure is checked, which gives the removal time to finish.
    Frames(1);
    EXPECT_EQ(Figure().idWing, -1);
    EXPECT_EQ(Figure().GetItemWing(), nullptr);  // taken off, not left on the figure

    Shop().OnClose();
    EXPECT_FALSE(Shop().IsShow());
}

}  // namespace
}  // namespace game::gacha_screens_test
