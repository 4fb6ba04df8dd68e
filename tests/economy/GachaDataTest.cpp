// The gacha catalogue and the owned collections: the tier draw's odds, the catalogue table's
// checks, the stored collection's JSON and what a damaged one leaves, and the equipped keys.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/ContentData.h"
#include "economy/DataGacha.h"
#include "economy/MyDataObject.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/SaveData.h"
#include "tests/support/GameFixture.h"

namespace game::gacha_data_test {
namespace {

using engine::PlayerPrefs;

// Loads the game's own catalogue, so these tests also depend on its content. The result can be
// null, which is why the catalogue tests assert it before use.
std::shared_ptr<DataGacha> Catalogue() { return ContentData::Load<DataGacha>("gacha.json"); }

class GachaDataTest : public gametest::GameTest {
protected:
    GachaDataTest() : GameTest(11) {}
};

TEST_F(GachaDataTest, RollsDrawEachTierAtTheOddsTheScreensShow) {
    auto gacha = Catalogue();
    ASSERT_TRUE(gacha);
    // With 20000 rolls the widest standard deviation is about 0.32 points, at odds of 70%, so the
    // tolerance of 1 point below leaves about three deviations.
    constexpr int kRolls = 20000;
    for (bool isVip : {false, true}) {
        std::map<TypeGacha, int> drawn;
        for (int i = 0; i < kRolls; ++i) {
            const ItemGacha* item = gacha->Roll(TypeEquipment::Wing, isVip);
            // An assertion and not an expectation, because the next line dereferences the item.
            ASSERT_TRUE(item);
            // A tier that is not drawn has no entry, and operator[] then reads it as 0. That is
            // what the common tier of a VIP stand needs below.
            ++drawn[item->TypeGacha];
        }
        const DataGacha::TierOdds odds = DataGacha::Odds(isVip);
        EXPECT_NEAR(100.0 * drawn[TypeGacha::VIP] / kRolls, odds.legend, 1.0) << isVip;
        EXPECT_NEAR(100.0 * drawn[TypeGacha::MEDIUM] / kRolls, odds.rare, 1.0) << isVip;
        EXPECT_NEAR(100.0 * drawn[TypeGacha::NORMAL] / kRolls, odds.common, 1.0) << isVip;
    }
    // The loop compares the rolls with Odds() only and would pass if both changed together, so
    // these lines fix the figures themselves.
    EXPECT_FLOAT_EQ(DataGacha::Odds(false).legend, 2);
    EXPECT_FLOAT_EQ(DataGacha::Odds(false).rare, 18);
    EXPECT_FLOAT_EQ(DataGacha::Odds(true).rare, 70);
    EXPECT_FLOAT_EQ(DataGacha::Odds(true).common, 0);  // a VIP stand never draws a common item
    // Hats have no gacha list, so the roll gives null and not an item of another kind.
    EXPECT_EQ(gacha->Roll(TypeEquipment::Hat, false), nullptr);
}

TEST_F(GachaDataTest, CatalogueLooksUpByIdAndTier) {
    auto gacha = Catalogue();
    ASSERT_TRUE(gacha);
    ASSERT_GT(gacha->CountPets(), 6);  // more than one page of the collection screen
    // Each id must equal the item's position in its list. Other code and tests index the lists by
    // id, so reordering the catalogue without renumbering would break them.
    for (int id = 0; id < gacha->CountPets(); ++id) EXPECT_EQ(gacha->GetItemIndex(TypeEquipment::Pet, id)->id, id);
    // Both ends are checked: -1 lies just before the first id, and the count of wings just past
    // the last one.
    EXPECT_EQ(gacha->GetItemIndex(TypeEquipment::Pet, -1), nullptr);
    EXPECT_EQ(gacha->GetItemIndex(TypeEquipment::Wing, gacha->CountWings()), nullptr);
    // NONE answers both for a kind without a catalogue list and for an id outside the list.
    EXPECT_EQ(gacha->GetTypeGacha(TypeEquipment::Skin, 0), TypeGacha::NONE);
    EXPECT_EQ(gacha->GetTypeGacha(TypeEquipment::Pet, 99), TypeGacha::NONE);
    for (const ItemGacha& item : gacha->GetListItemPet({TypeGacha::VIP, TypeGacha::MEDIUM}))
        EXPECT_NE(item.TypeGacha, TypeGacha::NORMAL);
    // No catalogue item carries NONE, so asking for it gives an empty list and not the whole one.
    EXPECT_EQ(gacha->GetListItemWing({TypeGacha::NONE}).size(), 0u);

    const ItemGacha& first = gacha->itemGachaPets.front();
    EXPECT_FLOAT_EQ(gacha->GetParamItem(TypeEquipment::Pet, 0, first.options.front().typeOption), first.options.front().param);
    // A missing item or a kind without a list counts as a bonus of 0, so callers need no check of
    // their own.
    EXPECT_FLOAT_EQ(gacha->GetParamItem(TypeEquipment::Pet, -1, TypeOption::POWER), 0);
    EXPECT_FLOAT_EQ(gacha->GetParamItem(TypeEquipment::Hat, 0, TypeOption::POWER), 0);
}

TEST_F(GachaDataTest, CatalogueRefusesItemsTheGameCannotUse) {
    // Each text breaks one rule: empty lists, an unknown tier, an empty obj, a level above 5, and
    // an option type outside the known ones. In the last four the wing is valid, so only the pet
    // can cause the refusal.
    const char* refused[] = {
        R"({"itemGachaPets": [], "itemGachaWings": []})",
        R"({"itemGachaPets": [{"name": "A", "TypeGacha": "GOLD", "icon": "i", "obj": "o"}], "itemGachaWings": [{"name": "B", "TypeGacha": "VIP", "icon": "i", "obj": "o"}]})",
        R"({"itemGachaPets": [{"name": "A", "TypeGacha": "VIP", "icon": "i", "obj": ""}], "itemGachaWings": [{"name": "B", "TypeGacha": "VIP", "icon": "i", "obj": "o"}]})",
        R"({"itemGachaPets": [{"name": "A", "TypeGacha": "VIP", "icon": "i", "obj": "o", "level": 6}], "itemGachaWings": [{"name": "B", "TypeGacha": "VIP", "icon": "i", "obj": "o"}]})",
        R"({"itemGachaPets": [{"name": "A", "TypeGacha": "VIP", "icon": "i", "obj": "o", "options": [{"typeOption": 7, "cName": "X", "c": "+", "param": 1}]}], "itemGachaWings": [{"name": "B", "TypeGacha": "VIP", "icon": "i", "obj": "o"}]})",
    };
    for (const char* text : refused) {
        std::string error;
        // The parse result is dereferenced directly, so every text here has to be well-formed
        // JSON. The refusal must come from FromJson, with null and a message.
        EXPECT_EQ(DataGacha::FromJson(*engine::ParseJson(text), error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(GachaDataTest, CollectionKeepsFirstWinsOptionsAndCountsCopies) {
    MyDataObject owned;
    // 2.4 has no exact float value, which makes it a good test of how numbers are written. The
    // space tests that a single character survives.
    const OptionParam power{TypeOption::POWER, "Power", ' ', 2.4f};
    owned.AddItem({TypeEquipment::Pet, 3, "Fox", {power}, 0, 0});
    // The empty option list must not replace the stored one, and number goes from 0 to 1 because
    // it counts the copies after the first.
    owned.AddItem({TypeEquipment::Pet, 3, "Fox", {}, 0, 0});  // a second win: one more copy only
    owned.AddItem({TypeEquipment::Pet, 1, "Kitten", {}, 0, 0});
    ASSERT_EQ(owned.dataObjects.size(), 2u);
    EXPECT_EQ(owned.GetItemIndex(3)->number, 1);
    ASSERT_EQ(owned.GetItemIndex(3)->optionParam.size(), 1u);
    EXPECT_EQ(owned.GetItemIndex(7), nullptr);

    const std::string text = owned.ToJson();
    // rfind with position 0 matches only at the start of the text. The numbers 3 and 2 are the
    // stored values of Pet and POWER, so renumbering either enum would change the meaning of saved
    // collections.
    EXPECT_EQ(text.rfind(R"({"dataObjects":[{"typeEquipment":3,"id":3,"name":"Fox","optionParam":[{"typeOption":2,"cName":"Power",)", 0), 0u)
        << text;
    // The float has to be written as 2.4 and not with the long tail it shows when widened to
    // double.
    EXPECT_NE(text.find(R"("c":" ","param":2.4}],"level":0,"number":1})"), std::string::npos) << text;
    // Starts as false, so the true checked below must have been set by FromJson.
    bool complete = false;
    std::optional<MyDataObject> back = MyDataObject::FromJson(text, complete);
    ASSERT_TRUE(back);
    EXPECT_TRUE(complete);
    EXPECT_EQ(back->ToJson(), text);
    EXPECT_EQ(back->dataObjects[0].optionParam[0].c, ' ');
    EXPECT_FLOAT_EQ(back->dataObjects[0].optionParam[0].param, 2.4f);
}

TEST_F(GachaDataTest, DamagedStoredCollectionKeepsWhatReadsAndSetsTheTextAside) {
    // The first entry is whole, the second has text where its level should be a number, and the
    // third repeats id 0.
    const std::string damaged =
        R"({"dataObjects":[{"typeEquipment":3,"id":0,"name":"Puppy","optionParam":[],"level":2,"number":4},)"
        R"({"typeEquipment":3,"id":1,"name":"Kitten","level":"high","number":1},)"
        R"({"typeEquipment":3,"id":0,"name":"Puppy","level":0,"number":0}]})";
    PlayerPrefs::SetString("DataSkinGamePet", damaged);
    std::optional<MyDataObject> pets = SaveData::LoadFromJson(TypeEquipment::Pet);
    ASSERT_TRUE(pets);
    ASSERT_EQ(pets->dataObjects.size(), 1u);  // the unreadable entry and the second Puppy are dropped
    // Level 2 shows that the first Puppy was kept, since the repeated one has level 0.
    EXPECT_EQ(pets->dataObjects[0].level, 2);
    // The copy holds the full text as it was stored, including the entries that were dropped.
    EXPECT_EQ(PlayerPrefs::GetString("DataSkinGamePetDamaged"), damaged);

    PlayerPrefs::SetString("DataSkinGameWing", "not json");
    // Text that is not JSON gives no collection at all, unlike a readable one with bad entries,
    // which keeps the good ones.
    EXPECT_FALSE(SaveData::LoadFromJson(TypeEquipment::Wing));
    EXPECT_EQ(PlayerPrefs::GetString("DataSkinGameWingDamaged"), "not json");
    PlayerPrefs::SetString("DataSkinGameWing", "worse");
    SaveData::LoadFromJson(TypeEquipment::Wing);
    EXPECT_EQ(PlayerPrefs::GetString("DataSkinGameWingDamaged"), "not json");  // the first damage is kept
}

TEST_F(GachaDataTest, EquippedPetAndWingWriteBothKeysAndReadTheCatalogueCheckedOne) {
    PlayerDataManager* data = AddPlayerData();
    GameManager* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // No scene is booted here, so the catalogue is handed to the manager by hand. The checked read
    // at the end needs it to know which ids exist.
    manager->DataGacha = Catalogue();
    // Each setter is tried from its own side: this one and SetIdEquipSkin must both leave the two
    // keys equal for a gacha kind, or the screens and the reward track would disagree.
    data->SetIdItemGachaUse(TypeEquipment::Wing, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemGachaWing"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinWing"), 2);
    data->SetIdEquipSkin(TypeEquipment::Pet, 4);  // the reward track's write
    EXPECT_EQ(data->GetIdItemGachaUse(TypeEquipment::Pet), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinPet"), 4);
    // A hat is not a gacha kind, so the second key must not appear for it.
    data->SetIdEquipSkin(TypeEquipment::Hat, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("ItemGachaHat"));

    // Written past the setters, as a stale save could be. No pet has id 500, so the read answers
    // -1, which means nothing equipped.
    PlayerPrefs::SetInt("ItemGachaPet", 500);
    EXPECT_EQ(data->GetIdItemGachaUse(TypeEquipment::Pet), -1);
}

}  // namespace
}  // namespace game::gacha_data_test
