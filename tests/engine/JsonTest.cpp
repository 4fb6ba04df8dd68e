#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

namespace engine::json_test {

struct FloatCase {
    float value;
    const char* json;    // as a record member
    const char* format;  // FormatFloat
};

TEST(JsonTest, FloatsPrintInShortestRoundTripForm) {
    const std::vector<FloatCase> cases = {
        {5.38f, "5.38", "5.38"},
        {1.0f, "1.0", "1"},
        {0.1f, "0.1", "0.1"},
        {5.53f, "5.53", "5.53"},
        {1e-7f, "1e-07", "1e-07"},
        {123456.0f, "123456.0", "123456"},
        {0.0f, "0.0", "0"},
        {-2.5f, "-2.5", "-2.5"},
        {1e10f, "1e+10", "1e+10"},
        // Values where a Grisu-style printer gives a longer or a different last digit.
        {33554448.0f, "33554448.0", "33554448"},
        {1.0351562f, "1.0351562", "1.0351562"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(ToJsonText(Json(c.value)), c.json);
        EXPECT_EQ(FormatFloat(c.value), c.format);
    }
}

TEST(JsonTest, FloatsReadBackBitExact) {
    // A spread of bit patterns over every finite magnitude, both signs.
    for (std::uint64_t bits = 1; bits < 0xff800000u; bits += 104729) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        std::string text = ToJsonText(Json::array({value}));
        auto parsed = ParseJson(text);
        ASSERT_TRUE(parsed && parsed->is_array()) << text;
        ASSERT_TRUE((*parsed)[0].is_number_float()) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>((*parsed)[0].get<float>()), static_cast<std::uint32_t>(bits)) << text;
    }
}

// JSON has no number for these: a record holding one anywhere has no text, so that nothing writes
// a record its reader cannot take back ("null" in place of a height lost the body once).
TEST(JsonTest, AValueHoldingAFloatThatIsNotFiniteHasNoText) {
    Debug::SetLogEnabled(true);
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        Json record;
        record["size"] = 1.5f;
        record["highScoreTarget"] = bad;
        Debug::Clear();
        EXPECT_EQ(ToJsonText(record), "") << bad;
        EXPECT_EQ(ToJsonText(Json::array({1, Json::array({bad})})), "") << bad;
        EXPECT_EQ(ToJsonText(Json(bad)), "") << bad;
        bool logged = false;
        for (const LogEntry& entry : Debug::Entries()) logged = logged || entry.type == LogType::Error;
        EXPECT_TRUE(logged) << bad;
    }
    // Nor does a number past the float's range come back as an infinity: such a text is no JSON.
    EXPECT_FALSE(ParseJson(R"({"size":1e39})"));
}

TEST(JsonTest, RecordsPrintCompactWithMembersInOrder) {
    Json size;
    size["size"] = 1.0f;
    size["valueBlend"] = 0.0f;
    size["indexModel"] = 0;
    size["highScore"] = 5.38f;
    size["highScoreTarget"] = 5.53f;
    size["idSkin"] = 15;
    size["idLevel"] = -1;
    EXPECT_EQ(ToJsonText(size),
              R"({"size":1.0,"valueBlend":0.0,"indexModel":0,"highScore":5.38,"highScoreTarget":5.53,"idSkin":15,"idLevel":-1})");

    // Nested objects, an empty one, booleans and the lowest int come back as they were written.
    const std::string level =
        R"({"levelType":0,"displayLevel":1,"isKeyCollected":false,"levelTypesIndex":{"Normal":{"levelType":0,)"
        R"("currentLevel":1,"maxLevel":-2147483648}},"LevelConstraint":{},"LevelType":0,"DisplayLevel":1})";
    auto parsed = ParseJson(level);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(ToJsonText(*parsed), level);
    EXPECT_EQ(ToJsonText(*ParseJson(R"({ "z" : [1, 2.5, "t"], "a" : null })")), R"({"z":[1,2.5,"t"],"a":null})");
}

TEST(JsonTest, StringsAreEscapedAndBadUtf8DoesNotThrow) {
    Json obj;
    obj["name"] = "a\"b\\c\n";
    EXPECT_EQ(ToJsonText(obj), R"({"name":"a\"b\\c\n"})");
    obj["name"] = std::string("bad \xff byte");
    EXPECT_NO_THROW(ToJsonText(obj));
}

TEST(JsonTest, TextThatIsNotJsonParsesToNothing) {
    for (const char* text : {"", "   ", "{", "nope", R"({"a":})", "\xff\xfe", R"({"a":1} trailing)", "[1,2", "NaN",
                             "{'a':1}", "// comment\n{}"}) {
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
    }
    auto null = ParseJson("null");  // valid JSON: the caller decides that a null record is no record
    ASSERT_TRUE(null);
    EXPECT_TRUE(null->is_null());
}

TEST(JsonTest, TypedReadersFallBackToTheDefault) {
    auto obj = ParseJson(R"({"f":1.5,"i":7,"neg":-3,"big":3000000000,"s":"x","b":true,"n":null})");
    ASSERT_TRUE(obj);
    EXPECT_EQ(ReadFloat(*obj, "f", 9.f), 1.5f);
    EXPECT_EQ(ReadFloat(*obj, "i", 9.f), 7.f);
    EXPECT_EQ(ReadFloat(*obj, "neg", 9.f), -3.f);
    EXPECT_EQ(ReadInt(*obj, "i", 9), 7);
    EXPECT_EQ(ReadInt(*obj, "neg", 9), -3);
    EXPECT_EQ(ReadString(*obj, "s", "d"), "x");
    EXPECT_TRUE(ReadBool(*obj, "b", false));

    // Missing, null, the wrong type or out of range: the default.
    EXPECT_EQ(ReadFloat(*obj, "missing", 9.f), 9.f);
    EXPECT_EQ(ReadFloat(*obj, "s", 9.f), 9.f);
    EXPECT_EQ(ReadFloat(*obj, "b", 9.f), 9.f);
    EXPECT_EQ(ReadFloat(*obj, "n", 9.f), 9.f);
    EXPECT_EQ(ReadInt(*obj, "f", 9), 9);
    EXPECT_EQ(ReadInt(*obj, "big", 9), 9);
    EXPECT_EQ(ReadInt(*obj, "b", 9), 9);
    EXPECT_EQ(ReadString(*obj, "i", "d"), "d");
    EXPECT_EQ(ReadString(*obj, "n", "d"), "d");
    EXPECT_FALSE(ReadBool(*obj, "i", false));
    EXPECT_TRUE(ReadBool(*obj, "missing", true));

    // Not an object at all.
    for (const char* text : {"[1.5]", "null", "3", R"("f")"}) {
        EXPECT_EQ(ReadFloat(*ParseJson(text), "f", 9.f), 9.f) << text;
        EXPECT_EQ(ReadInt(*ParseJson(text), "f", 9), 9) << text;
    }
}

}  // namespace engine::json_test
