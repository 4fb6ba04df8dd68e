/*
 * Assembles the settings panel as one tree under its own canvas and wires its widgets into the
 * UISetting component. The small helpers build a switch, a name field or a row of buttons and
 * store the results in the component's fields. The name entry is a separate component with its own
 * listeners. The tree is switched off at the end and handed to the registry, and from then on the
 * currency bar's button opens it through a listener added here.
 */
#include "content/scenes/SettingsPanel.h"

#include <string>

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/PickNamePlayer.h"
#include "screens/UISetting.h"
#include "screens/UiController.h"
#include "screens/UiTop.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Label;
using layout::Layout;

// Over the joystick's canvas, under the loading panel's.
constexpr int kSortingOrder = 50;
constexpr Vector2 kIconSize{90, 90};

// Takes four plain numbers, where the shared layout helper of the same name takes two vectors.
constexpr Layout Centred(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// Index 0 is the icon for on and index 1 the one for off; keep that order, as the panel receives
// the pair as a plain array.
std::array<engine::Sprite, 2> Icons(const std::string& name) {
    return {engine::Sprite{name + "_on", kIconSize}, engine::Sprite{name + "_off", kIconSize}};
}

// A switch: the button with its icon on the left and its text, the button's label.
engine::Button* Switch(const std::string& name, Transform* panel, float y, engine::Ref<engine::Image>& icon,
                       engine::Ref<engine::Text>& text, const std::string& iconName, const std::string& textName) {
    // The caption is left empty because the switch adds its own label below, which the panel must
    // hold to change its text.
    engine::Button* button = layout::Control(name, panel, Centred(0, y, 700, 150), "btn_switch", "");
    icon = layout::Picture(iconName, button->transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, kIconSize}, "");
    icon->raycastTarget = false;
    // Stretched over the button, then 120 narrower and moved 60 right: on the 700 wide button it
    // runs from 120 to the right edge, leaving the left end to the icon.
    text = Label(textName, button->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-120, 0}}, "");
    return button;
}

// The typed text and the placeholder are two labels over the same rectangle, both given to the
// field.
engine::InputField* NameField(Transform* parent) {
    GameObject* object = layout::Picture("inputName", parent, Centred(-90, -40, 520, 100), "bg_input")->gameObject();
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = Label("Text", object->transform(), layout::kFullScreen, "");
    field->placeholder = Label("Placeholder", object->transform(), layout::kFullScreen, "Enter a name");
    return field;
}

void BuildNameEntry(Transform* panel) {
    // Inside this root the field spans x from -350 to 170 and the edit button from 190 to 390, on
    // the same line with a gap of 20.
    GameObject* root = layout::Element("PickNamePlayer", panel, Centred(0, -160, 800, 300));
    auto* pick = root->AddComponent<PickNamePlayer>();
    pick->txtName = Label("txtName", root->transform(), Centred(0, 80, 700, 80), "");
    pick->inputName = NameField(root->transform());
    pick->txtNameError = Label("txtNameError", root->transform(), Centred(0, -125, 800, 60), "");
    pick->txtNameError->color = {1, 0.3f, 0.3f, 1};
    engine::Button* edit = layout::Control("btnEditName", root->transform(), Centred(290, -40, 200, 100), "btn_edit", "EDIT");
    // The listeners hold a Ref and check it on each call, so they do nothing once the component is
    // gone. A raw pointer captured here could outlive it.
    const engine::Ref<PickNamePlayer> self(pick);
    // The text passed in by the field is ignored; SetName() is called without it.
    pick->inputName->onEndEdit.AddListener([self](const std::string&) {
        if (PickNamePlayer* entry = self.get()) entry->SetName();
    });
    edit->onClick.AddListener([self] {
        if (PickNamePlayer* entry = self.get()) entry->EditName();
    });
}

void BuildSwitches(UISetting& panel, Transform* parent) {
    // The rows step down by 170 (430, 260, 90) and are 150 high, which leaves 20 between them.
    // Switch() fills the icon and text fields through its reference parameters.
    panel.btnMusic = Switch("btnMusic", parent, 430, panel.iconMusic, panel.txtMusic, "iconMusic", "txtMusic");
    panel.btnSound = Switch("btnSound", parent, 260, panel.iconSFX, panel.txtSFX, "iconSFX", "txtSFX");
    panel.btnVibration = Switch("btnVibration", parent, 90, panel.iconVibra, panel.txtVibra, "iconVibra", "txtVibra");
    panel.iconBgMusic = Icons("icon_music");
    panel.iconBgSound = Icons("icon_sound");
    panel.iconBgVibra = Icons("icon_vibra");
}

// The gym's pair and the other maps' pair share the places: a map shows one pair.
void BuildButtons(UISetting& panel, Transform* parent) {
    // Each button is 340 wide and centred 190 from the middle, so a pair spans -360 to -20 and 20
    // to 360.
    panel.btnRateUs = layout::Control("btnRateUs", parent, Centred(-190, -520, 340, 140), "btn_rate", "RATE US");
    panel.btnClose = layout::Control("btnClose", parent, Centred(190, -520, 340, 140), "btn_close", "CLOSE");
    panel.btnHome = layout::Control("btnHome", parent, Centred(-190, -520, 340, 140), "btn_home", "HOME");
    panel.btnResume = layout::Control("btnResume", parent, Centred(190, -520, 340, 140), "btn_resume", "RESUME");
}

}  // namespace

UISetting* BuildSettingsPanel(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Element("UISetting", canvas, layout::kFullScreen);
    auto* own = root->AddComponent<engine::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = kSortingOrder;
    // The dimmed background takes every touch the panel does not.
    layout::Picture("imgBG", root->transform(), layout::kFullScreen, "")->color = {0, 0, 0, 0.6f};
    Transform* panel = layout::Picture("Panel", root->transform(), Centred(0, 0, 900, 1400), "BgPopup")->transform();
    Label("txtTitle", panel, Centred(0, 600, 700, 100), "SETTINGS");

    auto* settings = root->AddComponent<UISetting>();
    BuildSwitches(*settings, panel);
    BuildNameEntry(panel);
    BuildButtons(*settings, panel);
    // The currency bar must already be in the registry. Without it the panel is still built and
    // returned, but nothing here opens it.
    if (registry.UiTop && registry.UiTop->btnSetting) {
        settings->btnSetting = registry.UiTop->btnSetting;
        const engine::Ref<UISetting> self(settings);
        settings->btnSetting->onClick.AddListener([self] {
            if (UISetting* opened = self.get()) opened->Open();
        });
    }
    // Hidden only after everything is wired. The opening listener sits on a button outside this
    // tree, so it still works while the panel is off.
    root->SetActive(false);
    registry.UISetting = settings;
    return settings;
}

}  // namespace game
