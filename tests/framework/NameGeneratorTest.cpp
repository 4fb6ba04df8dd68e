// The bot handles: the list's constraints, the cut, the copy and the draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "framework/NameGenerator.h"

namespace game::name_generator_test {

TEST(NameGeneratorTest, ListMeetsItsConstraints) {
    const auto& names = NameGenerator::Names;
    ASSERT_EQ(names.size(), 154u);
    const std::regex handle("[A-Za-z0-9_]{2,12}");
    std::set<std::string> seen;
    std::set<std::string> seenCut;
    int longer = 0;
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(std::regex_match(name.begin(), name.end(), handle));
        EXPECT_TRUE(seen.insert(std::string(name)).second) << "repeated";
        // Also different once cut, so that opponents drawn from the copy never share a name.
        EXPECT_TRUE(seenCut.insert(NameGenerator::CutName(name)).second) << "repeated once cut";
        longer += name.size() > 7;
    }
    EXPECT_EQ(longer, 49);
}

TEST(NameGeneratorTest, CutKeepsUpToSevenCharacters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"Bo", "Bo"},
        {"Seven77", "Seven77"},
        {"Eight888", "Eight88"},
        {"TwelveChars1", "TwelveC"},
        {"Zoë\u00e9\u00e9\u00e9\u00e9\u00e9", "Zoë\u00e9\u00e9\u00e9\u00e9"},  // characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(NameGenerator::CutName(c.in), c.out) << c.in;
}

TEST(NameGeneratorTest, ListCloneIsTheWholeListCutInOrder) {
    auto clone = NameGenerator::ListClone();
    ASSERT_EQ(clone.size(), 154u);
    for (std::size_t i = 0; i < clone.size(); ++i) {
        EXPECT_LE(clone[i].size(), 7u);
        EXPECT_EQ(clone[i], NameGenerator::CutName(NameGenerator::Names[i]));
    }
    clone[0] = "changed";  // a copy: the list itself stays
    EXPECT_NE(NameGenerator::ListClone()[0], "changed");
}

TEST(NameGeneratorTest, GetNameDrawsCutHandlesFromTheWholeList) {
    engine::Random::InitState(11);
    auto clone = NameGenerator::ListClone();
    std::set<std::string> drawn;
    for (int i = 0; i < 3000; ++i) {
        std::string name = NameGenerator::GetName();
        ASSERT_NE(std::find(clone.begin(), clone.end(), name), clone.end()) << name;
        drawn.insert(name);
    }
    EXPECT_EQ(drawn.size(), 154u);  // the first and last entries too
}

}  // namespace game::name_generator_test
