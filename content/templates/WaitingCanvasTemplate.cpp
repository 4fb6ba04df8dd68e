#include "content/templates/WaitingCanvasTemplate.h"

#include "content/templates/PopupTemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/WaitingCanvas.h"

namespace game {
namespace {

using namespace popup_parts;

constexpr int kSortingOrder = 210;  // above the dialog popup too

engine::GameObject* BuildWaitingCanvas() {
    engine::Canvas* canvas = PopupCanvas("WaitingCanvas", kSortingOrder);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Picture("imgLoading", root, "icon_loading", {0, 80}, {160, 160});
    engine::Image* textArea = Picture("imgText", root, "", {0, -80}, {800, 100});
    textArea->raycastTarget = false;

    auto* popup = canvas->gameObject()->AddComponent<WaitingCanvas>();
    popup->text = Label("text", textArea->transform(), "");
    return canvas->gameObject();
}

}  // namespace

void RegisterWaitingCanvasTemplate() {
    engine::Resources::Register(std::string(WaitingCanvas::singletonAttribute.Name()), BuildWaitingCanvas);
}

}  // namespace game
