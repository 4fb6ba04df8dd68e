/*
 * Builds the two battle screens of the master scene, the pump clock and the boost picker, as
 * children of the given canvas. Each builder makes a root object, adds its component, creates the
 * child elements and stores them in the component's fields. Both roots are left inactive and
 * handed to the UiController, through which other code can reach them. The look and places are
 * decided here; the behaviour is in UiBattleTime and UiShowBuff.
 */
#include "content/scenes/BattleHud.h"

#include <string>

#include "battles/UiBattleTime.h"
#include "battles/UiShowBuff.h"
#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using scene_layout::Centred;
using scene_layout::Element;
using scene_layout::kFullScreen;
using scene_layout::Label;
using scene_layout::Layout;
using scene_layout::Picture;

// Hangs an element from the middle of its parent's top edge, with y negative to go down: Top(-220,
// 400, 120) covers the strip from 220 to 340 below the top.
constexpr Layout Top(float y, float width, float height) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {width, height}}; }

engine::Image* Overlay(const std::string& name, Transform* parent) {
    engine::Image* overlay = Picture(name, parent, kFullScreen, "fx_danger");
    // The overlay fills the screen, so as a raycast target it would take the presses meant for the
    // buttons under it.
    overlay->raycastTarget = false;
    return overlay;
}

void BuildClock(UiController& registry, Transform* canvas) {
    GameObject* root = Element("UiBattleTime", canvas, kFullScreen);
    auto* clock = root->AddComponent<UiBattleTime>();
    clock->imgOver = Overlay("imgOver", root->transform());
    clock->imgOver2 = Overlay("imgOver2", root->transform());
    GameObject* time = Element("objTime", root->transform(), Top(-220, 400, 120));
    clock->txtTime = Label("txtTime", time->transform(), kFullScreen, "00:10");
    clock->txtStartRace = Label("txtStartRace", root->transform(), Top(-220, 700, 120), "Starting in 5");
    // It has the same place as the time above, so the two must not show together; the time is the
    // one visible at first.
    clock->txtStartRace->gameObject()->SetActive(false);
    clock->obj = Picture("obj", root->transform(), Centred({-420, 0}, {200, 800}), "bar_pressure_frame")->gameObject();
    // Same rectangle as the frame, so move or resize both together. The gauge's top end is at y
    // 400, and the balloon icon is centred just above it at 420.
    clock->imgPower = Picture("imgPower", root->transform(), Centred({-420, 0}, {200, 800}), "bar_pressure");
    clock->imgExplo = Picture("imgExplo", root->transform(), Centred({-420, 420}, {160, 160}), "icon_balloon");
    clock->txtMaxSize = Label("txtMaxSize", root->transform(), Centred({-420, -460}, {300, 80}), "MAX SIZE");
    clock->txtWarning = Label("txtWarning", root->transform(), Centred({-420, -460}, {300, 80}), "WARNING!");
    // Shares its place with the MAX SIZE label, so it starts hidden.
    clock->txtWarning->gameObject()->SetActive(false);
    GameObject* burst = Picture("objExplosion", root->transform(), Centred({0, 0}, {900, 900}), "fx_balloon_pop")->gameObject();
    burst->GetComponent<engine::Image>()->raycastTarget = false;
    burst->SetActive(false);
    clock->objExplosion = burst;
    // The gauge is for display only and must let presses through. obj is held as a GameObject, so
    // its image has to be fetched again.
    for (engine::Image* image : {clock->obj->GetComponent<engine::Image>(), clock->imgPower.get(), clock->imgExplo.get()})
        image->raycastTarget = false;
    root->SetActive(false);
    registry.UiBattleTime = root;
}

// The boost's name comes from its type, so only the sprite has to be given.
ItemBuff Boost(TypeShowBuff type, const std::string& sprite) { return {type, std::string(TypeShowBuffName(type)), {sprite}}; }

// Has to stay above the sorting order of the battle map's canvas.
constexpr int kPickerSortingOrder = 10;

// Below the currency bar, so that its settings button stays reachable while the offers show.
constexpr Layout kUnderTopBar{{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -150}};

void BuildPicker(UiController& registry, Transform* canvas) {
    GameObject* root = Element("UiShowBuff", canvas, kUnderTopBar);
    // Over the battle map's pump button, which its own canvas draws over the master scene's screens.
    auto* own = root->AddComponent<engine::Canvas>();
    // Lets this nested canvas use its own sortingOrder in place of its parent's.
    own->overrideSorting = true;
    own->sortingOrder = kPickerSortingOrder;
    auto* picker = root->AddComponent<UiShowBuff>();
    picker->panel = Picture("panel", root->transform(), kFullScreen, "bg_buff");
    picker->panel->color = {0, 0, 0, 0.6f};
    Label("txtTitle", root->transform(), Centred({0, 520}, {900, 120}), "Choose a boost");
    // The loop index is the offer index that UiShowBuff works with, so the order of creation
    // matters. The buttons are 400 wide and centred at -230 and 230, which leaves a gap of 60
    // between them.
    for (int i = 0; i < 2; ++i)
        picker->btnBuffs.emplace_back(scene_layout::Control("btnBuff" + std::to_string(i), root->transform(),
                                                            Centred({i == 0 ? -230.0f : 230.0f, 80}, {400, 520}), "", "WATCH AD"));
    picker->btnNoTks = scene_layout::Control("btnNoTks", root->transform(), Centred({0, -400}, {420, 140}), "btn_no_thanks",
                                             "NO, THANKS");
    // Listed in the order of the markers in iconRewards below: second balloon, double size,
    // shield. Keep the two lists in step.
    picker->itemBuffs = {Boost(TypeShowBuff::X2_Balloon, "buff_x2_balloon"),
                         Boost(TypeShowBuff::X2_SizeBalloon, "buff_x2_size"),
                         Boost(TypeShowBuff::Shield_Balloon, "buff_shield")};
    // Two different boosts are offered at a time, so this list must keep at least two entries.
    picker->itemRacingBuffs = {Boost(TypeShowBuff::Slow, "buff_slow"), Boost(TypeShowBuff::Lightning, "buff_lightning"),
                               Boost(TypeShowBuff::Ice_Bound, "buff_ice"), Boost(TypeShowBuff::SpeedVIP, "buff_speed"),
                               Boost(TypeShowBuff::Meteorite, "buff_meteorite")};
    picker->iconRewards = {engine::Sprite{"icon_x2_balloon", {120, 120}}, engine::Sprite{"icon_x2_size", {120, 120}},
                           engine::Sprite{"icon_shield", {120, 120}}};
    // Hidden only once its fields are filled, so whoever activates it later finds it complete.
    root->SetActive(false);
    registry.UiShowBuff = root;
}

}  // namespace

void BuildBattleHud(UiController& registry, Transform* canvas) {
    BuildClock(registry, canvas);
    BuildPicker(registry, canvas);
}

}  // namespace game
