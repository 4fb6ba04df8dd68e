// The opponent record's stored form: the JSON text the list keeps and reads back.
#include <gtest/gtest.h>

#include <string>

#include "battles/DataOpponent.h"
#include "framework/SaveData.h"

namespace game::battles_test {
namespace {

// Pins down the text form of an opponent record and of the list that holds several. A record is
// written and read back member by member, then the reader is given sparse and malformed texts, and
// last the list is split into pieces that can each be parsed on their own.
TEST(DataOpponentTest, ARecordReadsBackAsWrittenWithItsFloatsInShortForm) {
    DataOpponent bot;
    bot.nameOpponent = "Ironcla";
    bot.powerAir = 1.1f;
    bot.powerSize = 1.38f;
    bot.powerSizeText = "2310000";
    bot.sizeMaxBalloon = 370;
    bot.PetId = 4;
    bot.idModel = 1;
    bot.valueBlend = 29.387486f;
    const std::string text = SaveData::GetToJsonDataOpponent(bot);
    // Floats take the fewest digits that identify them, so 1.1f is written as 1.1, while 370 keeps
    // a .0. WingId was left unset and is written as its default of -1.
    EXPECT_EQ(text,
              R"({"nameOpponent":"Ironcla","powerAir":1.1,"powerSize":1.38,"powerSizeText":"2310000",)"
              R"("sizeMaxBalloon":370.0,"PetId":4,"WingId":-1,"idModel":1,"valueBlend":29.387486})");
    const auto read = SaveData::LoadFromJsonDataOpponent<DataOpponent>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nameOpponent, bot.nameOpponent);
    // Exact equality is intended, because the short form must still lead back to the same float.
    EXPECT_EQ(read->powerAir, bot.powerAir);
    EXPECT_EQ(read->powerSize, bot.powerSize);
    EXPECT_EQ(read->powerSizeText, bot.powerSizeText);
    EXPECT_EQ(read->sizeMaxBalloon, bot.sizeMaxBalloon);
    EXPECT_EQ(read->PetId, bot.PetId);
    EXPECT_EQ(read->WingId, bot.WingId);
    EXPECT_EQ(read->idModel, bot.idModel);
    EXPECT_EQ(read->valueBlend, bot.valueBlend);
}

TEST(DataOpponentTest, MissingMembersKeepTheirDefaultsAndWrongTypesMakeTheRecordUnreadable) {
    const auto sparse = DataOpponent::FromJson(R"({"nameOpponent":"Rex","powerSizeText":null,"sizeMaxBalloon":380})");
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->nameOpponent, "Rex");
    EXPECT_EQ(sparse->powerSizeText, "") << "a null text reads as empty";
    EXPECT_EQ(sparse->sizeMaxBalloon, 380.0f) << "a whole number serves a float member";
    EXPECT_EQ(sparse->PetId, -1);
    EXPECT_EQ(sparse->WingId, -1);
    // One member of the wrong type rejects the whole record. Conversion is one-sided: 380 is
    // accepted for a float, but 1.5 is refused for an int and "1.1" in quotes for a float.
    for (const char* bad : {"", "null", "garbage", "[1,2]", R"({"PetId":"x"})", R"({"nameOpponent":7})",
                            R"({"powerAir":"1.1"})", R"({"idModel":1.5})"})
        EXPECT_FALSE(DataOpponent::FromJson(bad)) << bad;
}

TEST(DataOpponentTest, AStoredListSplitsIntoTheBotsTextsAndThePlayersLast) {
    EXPECT_EQ(DataOpponent::SplitList("{a}|{b}|{you}"), (std::vector<std::string_view>{"{a}", "{b}", "{you}"}));
    EXPECT_EQ(DataOpponent::SplitList("{you}"), (std::vector<std::string_view>{"{you}"}));
    // The empty last piece is kept, so {a} is not mistaken for the player's record, which is
    // expected last.
    EXPECT_EQ(DataOpponent::SplitList("{a}|"), (std::vector<std::string_view>{"{a}", ""})) << "a list cut short";
    // No text gives no pieces at all, rather than one empty piece.
    EXPECT_TRUE(DataOpponent::SplitList("").empty());
}

}  // namespace
}  // namespace game::battles_test
