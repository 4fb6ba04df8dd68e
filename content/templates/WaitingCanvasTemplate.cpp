#include "content/templates/WaitingCanvasTemplate.h"

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/WaitingCanvas.h"

namespace game {
namespace {

using namespace scene_layout;

constexpr int kSortingOrder = 210;  // above the dialog popup too

engine::GameObject* BuildWaitingCanvas() {
    engine::Canvas* canvas = ScreenCanvas("WaitingCanvas", nullptr, kSortingOrder);
    engine::Transform* root = canvas->transform();
    Backdrop("imgBackground", root);
    Picture("imgLoading", root, Centred({0, 80}, {160, 160}), "icon_loading");
    engine::Image* textArea = Picture("imgText", root, Centred({0, -80}, {800, 100}), "");
    textArea->raycastTarget = false;

    auto* popup = canvas->gameObject()->AddComponent<WaitingCanvas>();
    popup->text = Label("text", textArea->transform(), kFullScreen, "");
    return canvas->gameObject();
}

}  // namespace

void RegisterWaitingCanvasTemplate() {
    engine::Resources::Register(std::string(WaitingCanvas::singletonAttribute.Name()), BuildWaitingCanvas);
}

}  // namespace game
