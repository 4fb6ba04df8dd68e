/*
 * Builds the touch canvas with its cover image, rotation pad and movement joystick, then offers
 * the canvas, cover and joystick to the screen registry. Cover and joystick start inactive, so
 * until something activates them only the rotation pad is live.
 */
#include "content/templates/TouchInputTemplate.h"

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlayerController.h"
#include "gameplay/RotationJoystick.h"
#include "screens/UiController.h"

namespace game {
namespace {
namespace layout = scene_layout;
using layout::Layout;

constexpr int kJoystickOrder = 1;
constexpr Layout kRightHalf{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {0, 0}};  // sized by the pad itself
// Anchored to the bottom left corner: the stick's area spans 80 to 520 across and 160 to 600 up.
constexpr Layout kStickArea{{0, 0}, {0, 0}, {0, 0}, {80, 160}, {440, 440}};
constexpr Layout kKnob{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {170, 170}};

engine::GameObject* BuildJoystick(engine::Transform* canvas) {
    engine::Image* area = layout::Picture("joystickControl", canvas, kStickArea, "joystick_bg");
    engine::Image* knob = layout::Picture("handle", area->transform(), kKnob, "joystick_knob");
    // The knob lies on top of the area, which carries the Joystick, so it must not catch the
    // touches itself.
    knob->raycastTarget = false;
    auto* stick = area->gameObject()->AddComponent<engine::Joystick>();
    // Taken from PlayerController's constant, so that the stick and the code reading it agree on
    // the name.
    stick->joystickName = PlayerController::kJoystickName;
    stick->handle = engine::RectTransform::Of(*knob->gameObject());
    area->gameObject()->SetActive(false);
    return area->gameObject();
}

}  // namespace

void BuildTouchControls(UiController& registry) {
    engine::Canvas* canvas = layout::ScreenCanvas("JoystickCanvas", nullptr, kJoystickOrder);
    engine::Transform* parent = canvas->transform();
    engine::Image* cover = layout::Picture("objImage", parent, layout::kFullScreen, "joystick_cover");
    cover->raycastTarget = false;
    cover->gameObject()->SetActive(false);
    layout::Element("RotationJoystick", parent, kRightHalf)->AddComponent<RotationJoystick>();
    engine::GameObject* joystick = BuildJoystick(parent);

    // Each field is checked by itself, and one that is already set keeps its object.
    if (!registry.joystick) registry.joystick = canvas;
    if (!registry.objImage) registry.objImage = cover->gameObject();
    if (!registry.joystickControl) registry.joystickControl = joystick;
}

}  // namespace game
