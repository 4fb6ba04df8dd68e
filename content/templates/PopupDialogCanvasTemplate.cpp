#include "content/templates/PopupDialogCanvasTemplate.h"

#include "content/templates/PopupTemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/PopupDialogCanvas.h"

namespace game {
namespace {

using namespace popup_parts;

constexpr int kSortingOrder = 200;  // above every screen

engine::GameObject* BuildPopupDialogCanvas() {
    engine::Canvas* canvas = PopupCanvas("PopupDialogCanvas", kSortingOrder);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Picture("imgPanel", root, "popup_panel", {0, 0}, {800, 600});

    engine::Image* noAdvert = Picture("imgIconText0", root, "txt_no_video", {0, 60}, {700, 260});
    Label("txtMessage", noAdvert->transform(), "No video available right now. Please try again later.");
    engine::Image* noInternet = Picture("imgIconText1", root, "txt_no_internet", {0, 60}, {700, 260});
    Label("txtMessage", noInternet->transform(), "No internet connection. Please check your network and try again.");

    engine::Image* closeImage = Picture("btnClose", root, "btn_ok", {0, -200}, {320, 120});
    auto* close = closeImage->gameObject()->AddComponent<engine::Button>();
    Label("txtClose", closeImage->transform(), "OK");

    auto* popup = canvas->gameObject()->AddComponent<PopupDialogCanvas>();
    popup->btnClose = close;
    popup->imgIconText = {noAdvert, noInternet};
    return canvas->gameObject();
}

}  // namespace

void RegisterPopupDialogCanvasTemplate() {
    engine::Resources::Register(std::string(PopupDialogCanvas::singletonAttribute.Name()), BuildPopupDialogCanvas);
}

}  // namespace game
