// The designer tables the gym reads: the shipped content, the readers' checks, the lookups'
// fallbacks, and tuning tables read from a folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/ContentData.h"
#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "framework/Calculation.h"
#include "gameplay/DataMapSwitches.h"
#include "gameplay/DataMuscleSetting.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"

namespace game::data_assets_test {
namespace {

// Tests the designer tables along two routes: ContentData::Load fetches a table by file name, and
// Read hands a JSON text written in the test to the asset's own FromJson. The data directory and
// the debug log are shared by the whole process, so the fixture resets both before a test and puts
// the directory back afterwards. A refused table comes back as a null pointer, with the reason in
// the error string, while a fallback still returns something usable and leaves its trace in the
// log, where Logged looks for it.
bool Logged(engine::LogType type, const std::string& part) {
    for (const auto& entry : engine::Debug::Entries())
        if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
    return false;
}

template <class Asset>
std::shared_ptr<Asset> Read(const std::string& text, std::string& error) {
    // The parsed value is dereferenced at once, so the text must be well-formed JSON: a table
    // given here may break the asset's rules but not the syntax.
    return Asset::FromJson(*engine::ParseJson(text), error);
}

// A weights table of `rows` rows gaining 1, 2, 3, ... a lift, the first named `firstName`.
std::string WeightsTable(int rows, const std::string& firstName = "") {
    std::string items;
    // Gains are the row index plus one, so 53 rows run from "1" to "53", and every price is "0".
    // The comma goes before each row but the first because JSON allows none after the last.
    for (int i = 0; i < rows; ++i)
        items += (i ? "," : "") + std::string(R"({"nameItem": ")") + (i ? "" : firstName) + R"(", "numberMuscleUp": ")" +
                 std::to_string(i + 1) + R"(", "moneyBuy": "0"})";
    return R"({"itemWeights": [)" + items + "]}";
}

class DataAssetsTest : public testing::Test {
protected:
    DataAssetsTest() {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
        ContentData::SetDataDirectory({});
    }
    // Runs even when an ASSERT has left the test early, so a folder set by one test does not reach
    // the next.
    ~DataAssetsTest() override { ContentData::SetDataDirectory({}); }
};

TEST_F(DataAssetsTest, TheWeightsGrowInGainAndPriceFromAFreeFirstWeight) {
    auto weights = ContentData::Load<DataMuscleUp>("weights.json");
    ASSERT_TRUE(weights);
    ASSERT_GE(weights->Count(), 53);
    EXPECT_EQ(weights->GetItemWeight(0).moneyBuy, "0");
    std::set<std::string> names;
    // Starts at 1 because each row is compared with the one before it. The numbers are decimal
    // strings and go through IsCompareNumber, where 1 means the first is larger; as plain text "9"
    // would sort after "10".
    for (int i = 1; i < weights->Count(); ++i) {
        const auto& before = weights->GetItemWeight(i - 1);
        const auto& weight = weights->GetItemWeight(i);
        EXPECT_EQ(Calculation::IsCompareNumber(weight.numberMuscleUp, before.numberMuscleUp), 1) << "weight " << i;
        EXPECT_EQ(Calculation::IsCompareNumber(weight.moneyBuy, before.moneyBuy), 1) << "weight " << i;
        // A weight costs a few minutes of lifting, one lift a second, with the weight before it.
        const double seconds = std::stod(weight.moneyBuy) / std::stod(before.numberMuscleUp);
        // With a gain of 10 before it, a weight priced 1000 takes 1000 / 10 = 100 s and passes; at
        // 5000 it would take 500 s and fail.
        EXPECT_GE(seconds, 20.0) << "weight " << i;
        EXPECT_LE(seconds, 420.0) << "weight " << i;
        EXPECT_FALSE(weight.item.empty());
        names.insert(weight.nameItem);
    }
    // The loop leaves out row 0, so the set can hold at most Count() - 1 names, and a repeated
    // name makes it smaller.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(weights->Count() - 1)) << "every name is its own";
}

TEST_F(DataAssetsTest, TheBodyTiersAscendThroughTheFourModels) {
    auto tiers = ContentData::Load<DataMuscleSetting>("body_tiers.json");
    auto skins = ContentData::Load<DataTextureSkin>("skins.json");
    ASSERT_TRUE(tiers && skins);
    ASSERT_GE(tiers->Count(), 3);
    // Model 0 is put in beforehand, so no row has to name it; the rows must supply 1, 2 and 3 and
    // nothing beyond.
    std::set<int> models{0};
    for (const MuscleUpSize& row : tiers->muscleUpSizes) {
        // TierFor counts a tier as reached only above its sizeMax. A raise to 1.6 over a sizeMax
        // of 1.5 keeps the tier, while a target equal to sizeMax would drop the body out of it
        // again.
        EXPECT_GT(row.sizeTarget, row.sizeMax) << "a tier reached holds after its raise";
        EXPECT_EQ(skins->GetSkin(row.indexSkin), row.skinUp) << "the recorded skin id is the applied skin";
        models.insert(row.modelIndex);
    }
    EXPECT_EQ(models, (std::set<int>{0, 1, 2, 3}));
    ASSERT_GE(skins->skinTextures.size(), 16u);
    EXPECT_EQ(skins->skinDefault, skins->GetSkin(DataTextureSkin::kDefaultSkin));
    EXPECT_EQ(skins->skinIcons.size(), skins->skinTextures.size());
    EXPECT_EQ(skins->skinName.size(), skins->skinTextures.size());
}

TEST_F(DataAssetsTest, TheLiftingSpeedRowShortensTheIntervalOverAtLeast51Levels) {
    auto upgrades = ContentData::Load<DataUpgrade>("upgrades.json");
    ASSERT_TRUE(upgrades);
    const UpgradeItem& speed = upgrades->GetLiftingSpeed();
    ASSERT_GE(speed.value.size(), 51u);
    // Level 0 is not in the table and reads as 1.0; level n reads value[n - 1], so level 1 takes
    // the first entry.
    EXPECT_FLOAT_EQ(speed.ValueAtLevel(0), 1.0f);
    EXPECT_FLOAT_EQ(speed.ValueAtLevel(1), speed.value[0]);
    EXPECT_FLOAT_EQ(speed.ValueAtLevel(1000), speed.value.back()) << "a level past the table reads its last value";
    for (std::size_t i = 1; i < speed.value.size(); ++i) EXPECT_LT(speed.value[i], speed.value[i - 1]);
    EXPECT_GT(upgrades->GetXAir().ValueAtLevel(1), 1.0f);
}

TEST_F(DataAssetsTest, ReadersRefuseTablesTheGameCouldNotUse) {
    std::string error;
    EXPECT_FALSE(Read<DataMuscleUp>(R"({"itemWeights": []})", error));
    EXPECT_FALSE(Read<DataMuscleUp>(R"({"itemWeights": [{"numberMuscleUp": "1", "moneyBuy": "1.5"}]})", error));
    // The one-row table is also too short, yet the error has to name the row, so a bad row is
    // reported ahead of a short table.
    EXPECT_NE(error.find("weight 0"), std::string::npos) << error;
    EXPECT_FALSE(Read<DataMuscleUp>(WeightsTable(DataMuscleUp::kMinWeights - 1), error)) << "the bots' weight window needs 53 rows";
    EXPECT_NE(error.find("53"), std::string::npos) << error;
    EXPECT_TRUE(Read<DataMuscleUp>(WeightsTable(DataMuscleUp::kMinWeights), error)) << error;
    // A gain the body's float growth cannot hold exactly is refused; prices stay big numbers.
    const auto withFirst = [](const std::string& gain, const std::string& price) {
        // Only row 0 changes, as find stops at the first match. The searched text must match what
        // WeightsTable writes letter for letter; otherwise find gives npos and replace throws.
        std::string table = WeightsTable(DataMuscleUp::kMinWeights);
        const std::string first = R"("numberMuscleUp": "1", "moneyBuy": "0")";
        return table.replace(table.find(first), first.size(),
                             R"("numberMuscleUp": ")" + gain + R"(", "moneyBuy": ")" + price + R"(")");
    };
    // A float holds every whole number up to 2^24 = 16777216, and 16777217 would round back to
    // that. The zero-padded entry has the same value in more digits and is refused alike.
    for (const char* gain : {"99999999999999999999", "16777217", "000000000000000000000016777217"}) {
        EXPECT_FALSE(Read<DataMuscleUp>(withFirst(gain, "0"), error)) << gain;
        EXPECT_NE(error.find("weight 0 gains"), std::string::npos) << error;
    }
    // The gain sits exactly on the limit, and the price is more than 64 bits can hold, so prices
    // must not pass through an integer type.
    EXPECT_TRUE(Read<DataMuscleUp>(withFirst("16777216", "99999999999999999999"), error)) << error;
    EXPECT_FALSE(Read<DataMuscleSetting>(R"({"muscleUpSizes": [{"lv": 1, "sizeMax": 1.5}]})", error));
    EXPECT_NE(error.find("lv"), std::string::npos) << error;
    EXPECT_FALSE(Read<DataMuscleSetting>(R"({"muscleUpSizes": [{"lv": 0, "sizeMax": 1.5, "modelIndex": 4}]})", error));
    // sizeMax has to rise from row to row; with two equal ones no size could reach the first tier
    // without also reaching the second.
    EXPECT_FALSE(Read<DataMuscleSetting>(R"({"muscleUpSizes": [{"lv": 0, "sizeMax": 2}, {"lv": 1, "sizeMax": 2}]})", error));
    EXPECT_FALSE(Read<DataTextureSkin>(R"({"skinTextures": ["a", "b"]})", error));
    EXPECT_FALSE(Read<DataUpgrade>(R"({"upgradeItems": [{"priceBuy": ["1"], "valueShow": [1], "value": [1]}]})", error));
}

TEST_F(DataAssetsTest, TheMapSwitchTableGivesEachMapItsColumnInTableOrder) {
    auto table = ContentData::Load<DataMapSwitches>("map_switches.json");
    ASSERT_TRUE(table);
    for (const auto& [map, name] : kTypeMaps) EXPECT_FALSE(table->Of(map).empty()) << name;
    std::string error;
    // The raw string needs the delimiter j because "off (last)" contains a bracket followed by a
    // quote, which would end a plain raw string.
    auto read = Read<DataMapSwitches>(R"j({"maps": ["MapAll", "Lobby"], "UiMainLobby.objGate": ["on", ""],
        "UiController.UiTop": ["off (last)", "on"]})j", error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->Of(TypeMap::MapAll).size(), 2u);
    // Cells belong to maps by position, and Of keeps the rows in written order: MapAll gets
    // objGate on, then UiTop off with the last mark.
    EXPECT_EQ(read->Of(TypeMap::MapAll)[0].part, "UiMainLobby.objGate");
    EXPECT_TRUE(read->Of(TypeMap::MapAll)[0].on);
    EXPECT_FALSE(read->Of(TypeMap::MapAll)[1].on);
    EXPECT_TRUE(read->Of(TypeMap::MapAll)[1].last);
    ASSERT_EQ(read->Of(TypeMap::Lobby).size(), 1u) << "a blank cell leaves the part untouched";
    EXPECT_TRUE(read->Of(TypeMap::Matching).empty()) << "a map without a column switches nothing";

    // In turn: no maps row, an unknown map, an unknown part, more cells than maps, and an unknown
    // cell word.
    for (const char* bad : {R"({"UiController.UiTop": ["on"]})", R"({"maps": ["Gym"], "UiController.UiTop": ["on"]})",
                            R"({"maps": ["Lifting"], "UiController.Nothing": ["on"]})",
                            R"({"maps": ["Lifting"], "UiController.UiTop": ["on", "off"]})",
                            R"({"maps": ["Lifting"], "UiController.UiTop": ["shown"]})"}) {
        EXPECT_FALSE(Read<DataMapSwitches>(bad, error)) << bad;
    }
}

TEST_F(DataAssetsTest, WeightAndTierLookupsOutsideTheTablesReadTheNearestRow) {
    std::string error;
    auto weights = Read<DataMuscleUp>(WeightsTable(DataMuscleUp::kMinWeights), error);
    ASSERT_TRUE(weights) << error;
    // The 53 rows have indexes 0 to 52, so 60 reads row 52 with its gain of "53", and -1 reads row
    // 0.
    EXPECT_EQ(weights->GetItemWeight(60).numberMuscleUp, "53");
    EXPECT_EQ(weights->GetItemWeight(-1).numberMuscleUp, "1");
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Weight index 60"));
    EXPECT_EQ(DataMuscleUp{}.GetItemWeight(0).numberMuscleUp, "0") << "an empty table gives a blank weight";

    DataMuscleSetting tiers;
    tiers.muscleUpSizes = {{0, 1.5f, 1.6f, 1, 16, {}}, {1, 2.5f, 2.6f, 2, 17, {}}, {2, 4.0f, 4.2f, 3, 18, {}}};
    EXPECT_EQ(tiers.TierFor(1.0f), -1);
    EXPECT_EQ(tiers.TierFor(1.5f), -1) << "strictly greater than sizeMax";
    EXPECT_EQ(tiers.TierFor(3.0f), 1);
    EXPECT_EQ(tiers.TierFor(9.0f), 2);
    EXPECT_EQ(tiers.GetMuscleUpSize(5).lv, 2);
}

TEST_F(DataAssetsTest, SkinLookupsGiveNoneForNoSkinAndLogBadKindsAndIds) {
    auto skins = ContentData::Load<DataTextureSkin>("skins.json");
    ASSERT_TRUE(skins);
    EXPECT_TRUE(skins->GetSkin(-1).empty());
    EXPECT_TRUE(skins->GetSkin(500).empty());
    EXPECT_TRUE(skins->GetIcon(TypeEquipment::Wing, 0).empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "typeEquipment"));
    EXPECT_FALSE(skins->GetIcon(TypeEquipment::Skin, 3).empty());
    engine::Runtime runtime({.seed = 3});
    // -1 gives an empty texture, so a real texture matches below only if GetSkinRandom also writes
    // the id it drew.
    int id = -1;
    const engine::Texture drawn = skins->GetSkinRandom(id);
    EXPECT_EQ(drawn, skins->GetSkin(id));
}

TEST_F(DataAssetsTest, ATuningFolderReplacesItsTablesAndAnUnreadableOneFallsBackToTheBuiltIn) {
    const auto folder = std::filesystem::temp_directory_path() / ("gym-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "weights.json") << WeightsTable(DataMuscleUp::kMinWeights, "Feather");
    std::ofstream(folder / "body_tiers.json") << "{ not json";
    ContentData::SetDataDirectory(folder);

    auto weights = ContentData::Load<DataMuscleUp>("weights.json");
    ASSERT_TRUE(weights);
    EXPECT_EQ(weights->Count(), DataMuscleUp::kMinWeights);
    EXPECT_EQ(weights->GetItemWeight(0).nameItem, "Feather");
    EXPECT_EQ(ContentData::Load<DataMuscleUp>("weights.json"), weights) << "loaded once, then shared";

    auto tiers = ContentData::Load<DataMuscleSetting>("body_tiers.json");
    ASSERT_TRUE(tiers);
    EXPECT_EQ(tiers->Count(), ContentData::Load<DataMuscleSetting>("body_tiers.json")->Count());
    EXPECT_TRUE(Logged(engine::LogType::Error, "body_tiers.json"));
    EXPECT_FALSE(ContentData::Text("skins.json").empty()) << "tables the folder lacks stay built in";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::data_assets_test
