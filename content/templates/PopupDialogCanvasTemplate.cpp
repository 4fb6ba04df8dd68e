/*
 * Builds the message popup as one canvas and registers it under the name in PopupDialogCanvas's
 * singletonAttribute. Backdrop, panel, two alternative messages and a close button are created
 * first; the PopupDialogCanvas component is added last and given the button and the message
 * images.
 */
#include "content/templates/PopupDialogCanvasTemplate.h"

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/PopupDialogCanvas.h"

namespace game {
namespace {

using namespace scene_layout;

constexpr int kSortingOrder = 200;  // above every screen

engine::GameObject* BuildPopupDialogCanvas() {
    engine::Canvas* canvas = ScreenCanvas("PopupDialogCanvas", nullptr, kSortingOrder);
    engine::Transform* root = canvas->transform();
    Backdrop("imgBackground", root);
    Picture("imgPanel", root, Centred({0, 0}, {800, 600}), "popup_panel");

    engine::Image* noAdvert = Picture("imgIconText0", root, Centred({0, 60}, {700, 260}), "txt_no_video");
    // The wording is a child of its picture, so switching the picture off hides the text with it.
    Label("txtMessage", noAdvert->transform(), kFullScreen, "No video available right now. Please try again later.");
    engine::Image* noInternet = Picture("imgIconText1", root, Centred({0, 60}, {700, 260}), "txt_no_internet");
    Label("txtMessage", noInternet->transform(), kFullScreen, "No internet connection. Please check your network and try again.");

    engine::Image* closeImage = Picture("btnClose", root, Centred({0, -200}, {320, 120}), "btn_ok");
    auto* close = closeImage->gameObject()->AddComponent<engine::Button>();
    Label("txtClose", closeImage->transform(), kFullScreen, "OK");

    auto* popup = canvas->gameObject()->AddComponent<PopupDialogCanvas>();
    popup->btnClose = close;
    // Position in the list selects the message: 0 for no advert, 1 for no internet. Both occupy
    // the same rectangle, so only one should be shown at a time.
    popup->imgIconText = {noAdvert, noInternet};
    return canvas->gameObject();
}

}  // namespace

void RegisterPopupDialogCanvasTemplate() {
    engine::Resources::Register(std::string(PopupDialogCanvas::singletonAttribute.Name()), BuildPopupDialogCanvas);
}

}  // namespace game
