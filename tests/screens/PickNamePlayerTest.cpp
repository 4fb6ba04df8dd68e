// The name entry of the settings panel on the game's own scenes: the stored name on its first
// frame, names kept (trimmed) and refused with a message, and a new name on each map's figures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battles/CharacterRacing.h"
#include "battles/PumpBalloon.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerController.h"
#include "screens/UiTop.h"
#include "tests/screens/SettingsFixture.h"

namespace game::screens_test {
namespace {

using engine::PlayerPrefs;

class PickNamePlayerTest : public SettingsTest {
protected:
    void Open() { Click(Screens().UiTop->btnSetting); }
    // Types `text` into the entry and ends the edit, as a player does.
    void Enter(const std::string& text) {
        engine::InputField& field = *NameEntry().inputName;
        field.ActivateInputField();
        field.SetText(text);
        field.DeactivateInputField();
        Frames(1);
    }
    static std::string Refusal() {
        const engine::Text& error = *NameEntry().txtNameError;
        return error.gameObject()->activeInHierarchy() ? error.text : "";
    }
};

TEST_F(PickNamePlayerTest, TheEntryShowsTheStoredNameFromItsFirstFrame) {
    PlayerPrefs::SetString("NameYou", "Zed");
    Boot();
    Open();
    EXPECT_EQ(NameEntry().inputName->text(), "Zed");
    EXPECT_EQ(NameEntry().txtName->text, "Zed");
    EXPECT_EQ(Refusal(), "");
}

TEST_F(PickNamePlayerTest, NamesAreTrimmedAndMarkupControlCharactersAndLongNamesAreRefused) {
    struct Case {
        std::string entered;
        std::string stored;   // "NameYou" afterwards, and what the entry shows
        std::string refusal;  // part of the message; "" for none
    };
    const std::string sixteen = [] {
        std::string name;
        for (int i = 0; i < PickNamePlayer::kMaxLength; ++i) name += "\xC3\xA9";  // é: two bytes, one character
        return name;
    }();
    const std::vector<Case> cases = {
        {"  Ana  ", "Ana", ""},
        {"Zo\xC3\xA9 \xE2\x98\x85", "Zo\xC3\xA9 \xE2\x98\x85", ""},
        {sixteen, sixteen, ""},
        {"", "Zed", ""},
        {" \t ", "Zed", ""},
        {"<color=red>Ana</color>", "Zed", "< or >"},
        {"A>B", "Zed", "< or >"},
        {"Tab\tName", "Zed", "control characters"},
        {"Bell\x07", "Zed", "control characters"},
        {"Next\xC2\x85Line", "Zed", "control characters"},  // a C1 control
        {"Bad\xFF", "Zed", "control characters"},           // not UTF-8
        {"\xC0\xBC" "b>", "Zed", "control characters"},     // an overlong "<"
        {sixteen + "x", "Zed", "at most 16 characters"},
    };
    Boot();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        PlayerPrefs::SetString("NameYou", "Zed");
        Enter(c.entered);
        EXPECT_EQ(PlayerPrefs::GetString("NameYou", ""), c.stored);
        EXPECT_EQ(NameEntry().inputName->text(), c.stored);
        if (c.refusal.empty())
            EXPECT_EQ(Refusal(), "");
        else
            EXPECT_NE(Refusal().find(c.refusal), std::string::npos) << Refusal();
    }
}

TEST_F(PickNamePlayerTest, ANameTakenGoesOntoTheLoadedMapsFigures) {
    Boot();
    struct Expected {
        TypeMap map;
        std::function<std::vector<std::string>()> shown;  // the names on the map's figures
    };
    const std::vector<Expected> maps = {
        {TypeMap::Lifting, [] { return std::vector<std::string>{Mode()->player->GetName()}; }},
        {TypeMap::MapAll, [] { return std::vector<std::string>{Mode()->playerController->txtName->text}; }},
        {TypeMap::BalloonRacing,
         [] {
             Player& contestant = *Mode()->playerBattle;
             std::vector<std::string> names{contestant.GetName(), PumpBalloon::Of(contestant)->txtName->text};
             if (const CharacterRacing* racer = Mode()->characterRacing.get()) names.push_back(racer->name);
             return names;
         }},
    };
    for (const Expected& expected : maps) {
        SCOPED_TRACE(TypeMapName(expected.map));
        if (Map() != expected.map) SwitchTo(expected.map);
        const std::string name = "Hero" + std::to_string(static_cast<int>(expected.map));
        Open();
        Enter(name);
        for (const std::string& shown : expected.shown()) EXPECT_EQ(shown, name);
        EXPECT_EQ(NameEntry().txtName->text, name);
        Panel().OnClickResume();
    }
}

}  // namespace
}  // namespace game::screens_test
