// Name tags over the figures (name, facing, chat bubbles) and the data assets they and the
// balloons read: the chat lines and the colour table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/DataColor.h"
#include "framework/DataConversation.h"
#include "framework/LookAtCamera.h"
#include "framework/NameGenerator.h"
#include "framework/PlayerDataManager.h"
#include "tests/support/GameFixture.h"

namespace game::name_tag_test {

using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

// Looks for a part of the message, so the tests don't depend on the full wording of an error.
bool LoggedError(std::string_view part) {
    for (const auto& entry : engine::Debug::Entries())
        if (entry.type == engine::LogType::Error && entry.message.find(part) != std::string::npos) return true;
    return false;
}

// The path starts from this source file's own location. A file that can't be opened gives an empty
// text, not an error at this point.
std::string ReadContent(const std::string& file) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../content/data" / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares each component with a small tolerance, as directions computed through rotations carry
// rounding errors.
void ExpectSameDirection(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Sets up player data, a main camera and a single chat line. A test then builds a tag with Tag,
// runs frames and reads the tag's public fields. The chat lines are static state of LookAtCamera,
// so the destructor takes them away again.
class NameTagTest : public gametest::GameTest {
protected:
    NameTagTest() : GameTest(3) {
        AddPlayerData();
        GameObject* view = GameObject::Create("Main Camera");
        view->tag = "MainCamera";
        view->AddComponent<engine::Camera>();
        // These angles differ from the tag's own yaw of 10 degrees, so a tag that fails to turn
        // towards the camera's direction is noticed.
        view->transform()->SetEulerAngles({20, 135, 0});
        cameraTransform = view->transform();
        auto lines = std::make_shared<DataConversation>();
        // With one line the random draw has a single outcome, so the bubble's exact text can be
        // checked.
        lines->dataConversations = {"One more rep!"};
        LookAtCamera::SetDataConversation(lines);
    }
    ~NameTagTest() override { LookAtCamera::SetDataConversation(nullptr); }

    // A tag as the figure templates hold it: the name label, and the bubble (hidden) with its text.
    LookAtCamera* Tag(bool isPlayer, float startDelay) {
        GameObject* root = GameObject::Create("NameTag");
        root->transform()->SetEulerAngles({0, 10, 0});
        auto* tag = root->AddComponent<LookAtCamera>();
        // The fields are filled before any frame runs, because the first frame already chooses the
        // name and, with a delay of 0, opens the bubble.
        tag->isPlayer = isPlayer;
        // timeChat is the remaining wait in seconds: first the starting delay, later the pause
        // between bubbles.
        tag->timeChat = startDelay;
        tag->txtPlayer = GameObject::Create("txtPlayer", root->transform())->AddComponent<engine::Text>();
        GameObject* bubble = GameObject::Create("objChat", root->transform());
        tag->objChat = bubble;
        tag->txtChat = GameObject::Create("txtChat", bubble->transform())->AddComponent<engine::Text>();
        bubble->SetActive(false);
        return tag;
    }

    // Frames run until `done` holds (at most 20 s of them).
    int FramesUntil(const std::function<bool()>& done) {
        // Returns the number of frames run, or 0 if the condition holds already. A condition that
        // isn't met gives 1200, which lies outside the ranges the callers expect, so their checks
        // fail instead of hanging.
        int frames = 0;
        while (!done() && frames < 1200) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    engine::Transform* cameraTransform = nullptr;
};

TEST_F(NameTagTest, BotTagTakesABotNameShowsItsFirstBubbleAtOnceAndTurnsWithTheCamera) {
    LookAtCamera* tag = Tag(false, 0);
    Frames(1);
    auto names = NameGenerator::ListClone();
    // The name is looked up among the cut handles, since a tag shows at most seven characters of a
    // bot's name.
    EXPECT_NE(std::find(names.begin(), names.end(), tag->txtPlayer->text), names.end()) << tag->txtPlayer->text;
    EXPECT_TRUE(tag->isShowChat);
    EXPECT_TRUE(tag->objChat->activeSelf());
    EXPECT_EQ(tag->txtChat->text, "One more rep!");
    ExpectSameDirection(tag->transform()->forward(), cameraTransform->forward());

    // The second turn shows that the tag follows the camera on later frames too, not just when it
    // starts.
    cameraTransform->SetEulerAngles({0, -60, 0});
    Frames(1);
    ExpectSameDirection(tag->transform()->forward(), cameraTransform->forward());
}

TEST_F(NameTagTest, PlayerTagShowsTheStoredNameAndKeepsItsOrientation) {
    // The name has to be stored before the first frame, when the tag reads it.
    PlayerDataManager::Instance->SetDataNameYou("MightyMe");
    LookAtCamera* tag = Tag(true, 3);
    engine::Quaternion before = tag->transform()->rotation();
    Frames(5);
    EXPECT_EQ(tag->txtPlayer->text, "MightyMe");
    ExpectSameDirection(tag->transform()->forward(), before * Vector3::forward());
}

TEST_F(NameTagTest, NameIsChosenOnceOnTheFirstFrame) {
    // The delay of 100 seconds keeps the bubble out of these 121 frames, about two seconds. A name
    // drawn anew on each frame would almost surely change in that time.
    LookAtCamera* tag = Tag(false, 100);
    Frames(1);
    std::string first = tag->txtPlayer->text;
    Frames(120);
    EXPECT_EQ(tag->txtPlayer->text, first);
}

TEST_F(NameTagTest, BubbleCycleShowsFiveSecondsThenWaitsSevenToTwelve) {
    LookAtCamera* tag = Tag(false, 1.0f);
    // One second is 60 frames; the tolerance of one frame allows for rounding when the frame times
    // are added up.
    EXPECT_NEAR(FramesUntil([&] { return tag->isShowChat; }), 60, 1);  // the starting delay
    EXPECT_TRUE(tag->objChat->activeSelf());

    EXPECT_NEAR(FramesUntil([&] { return !tag->isShowChat; }), 300, 1);  // five seconds on screen
    EXPECT_FALSE(tag->objChat->activeSelf());
    // Hiding the bubble draws the next wait into timeChat. It is copied here because the frames
    // that follow count it down. A wait of 8 seconds, for example, should take about 480 frames,
    // and the longest, 12 seconds or 720 frames, fits within the limit of FramesUntil.
    const float delay = tag->timeChat;
    EXPECT_GE(delay, 7.0f);
    EXPECT_LE(delay, 12.0f);

    EXPECT_NEAR(FramesUntil([&] { return tag->isShowChat; }), delay * 60, 1);
}

TEST_F(NameTagTest, CycleStandsStillWhileTheGameIsPaused) {
    LookAtCamera* tag = Tag(false, 0.5f);
    // Time stops before the tag's first frame, so the delay must still be exactly 0.5 afterwards,
    // although 120 running frames would last two seconds.
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_FALSE(tag->isShowChat);
    EXPECT_FLOAT_EQ(tag->timeChat, 0.5f);
    engine::Time::SetTimeScale(1);
    // Half a second is 30 frames, with one to spare for rounding.
    Frames(31);
    EXPECT_TRUE(tag->isShowChat);
}

TEST_F(NameTagTest, WithoutCameraOrChatLinesTheTagStillRuns) {
    // The camera goes before the tag is built, so the tag has none from its first frame on and
    // must keep its own rotation.
    engine::Object::DestroyImmediate(cameraTransform->gameObject());
    LookAtCamera::SetDataConversation(nullptr);
    LookAtCamera* tag = Tag(false, 0);
    engine::Quaternion before = tag->transform()->rotation();
    Frames(2);
    EXPECT_TRUE(tag->isShowChat);
    // The cycle still opens the bubble without chat lines; it is empty and an error is logged.
    EXPECT_EQ(tag->txtChat->text, "");
    EXPECT_TRUE(LoggedError("no DataConversation"));
    ExpectSameDirection(tag->transform()->forward(), before * Vector3::forward());
}

// ---------------------------------------------------------------- chat lines

TEST(DataConversationTest, ShippedLinesLoadAndAreDrawnUniformly) {
    DataConversation lines = DataConversation::FromJson(ReadContent("DataConversation.json"));
    ASSERT_GE(lines.dataConversations.size(), 2u);
    engine::Random::InitState(5);
    std::set<std::string> drawn;
    for (int i = 0; i < 2000; ++i) drawn.insert(lines.GetConversationOther());
    // The set drops repeats, so this needs both that every line gets drawn and that no line
    // appears twice in the file.
    EXPECT_EQ(drawn.size(), lines.dataConversations.size());
}

TEST(DataConversationTest, BadTextGivesNoLinesAndAnError) {
    engine::Debug::SetLogEnabled(true);
    for (std::string_view text : {"", "[1,2]", R"({"dataConversations": 3})"}) {
        // Clearing the log for each text keeps an error from the previous one from satisfying the
        // check.
        engine::Debug::Clear();
        EXPECT_TRUE(DataConversation::FromJson(text).dataConversations.empty()) << text;
        EXPECT_TRUE(LoggedError("dataConversations")) << text;
    }
    // A wrong entry inside a valid list is skipped and the others keep their order; a wrong list
    // gives no lines at all.
    DataConversation mixed = DataConversation::FromJson(R"({"dataConversations": ["Hi", 4, "Yo"]})");
    EXPECT_EQ(mixed.dataConversations, (std::vector<std::string>{"Hi", "Yo"}));

    engine::Debug::Clear();
    EXPECT_EQ(DataConversation().GetConversationOther(), "");
    EXPECT_TRUE(LoggedError("no chat lines"));
}

// ---------------------------------------------------------------- colour table

TEST(DataColorTest, ShippedTableIsTheBuiltInOne) {
    DataColor shipped = DataColor::FromJson(ReadContent("DataColor.json"));
    ASSERT_FALSE(shipped.colors.empty());
    // The file and the built-in table must hold the same colours in the same order, so a change to
    // one needs the same change in the other.
    EXPECT_EQ(shipped.colors, DataColor::BuiltIn().colors);
}

TEST(DataColorTest, ParsesRgbAndRgba) {
    // Six digits give an opaque colour. With eight, the last pair is the alpha: hexadecimal 80 is
    // 128, so 128 / 255, about 0.5. Upper-case and lower-case digits are both accepted.
    DataColor table = DataColor::FromJson(R"({"colors": ["#FF0000", "#00ff0080"]})");
    ASSERT_EQ(table.colors.size(), 2u);
    EXPECT_EQ(table.colors[0], engine::Color(1, 0, 0, 1));
    EXPECT_EQ(table.colors[1], engine::Color(0, 1, 0, 128.0f / 255.0f));
}

TEST(DataColorTest, BadTableFallsBackToTheBuiltInOneWithAnError) {
    engine::Debug::SetLogEnabled(true);
    // Unlike the chat lines, one bad entry rejects the whole table: a wrong number of digits, a
    // digit that isn't hexadecimal, a number instead of a text, or a missing hash sign.
    for (std::string_view text : {"not json", R"({"colours": []})", R"({"colors": ["#12345"]})",
                                  R"({"colors": ["#GG0000"]})", R"({"colors": [12]})", R"({"colors": ["FF0000"]})"}) {
        engine::Debug::Clear();
        EXPECT_EQ(DataColor::FromJson(text).colors, DataColor::BuiltIn().colors) << text;
        EXPECT_TRUE(LoggedError("DataColor")) << text;
    }
}

}  // namespace game::name_tag_test
