/*
 * Registers the start scene's builder with the scene manager, which runs it when that scene loads.
 * The builder creates the loading manager first, because the splash is parented to it and hands
 * its canvas group and progress bar back through the manager's fields. The consent popup is a
 * separate canvas that starts hidden, and the manager keeps a pointer to it. The AdManager prefab
 * is instantiated last.
 */
#include "content/scenes/StartScene.h"

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LoadingStartManager.h"
#include "framework/SceneIndex.h"
#include "services/PopupGDPR.h"

namespace game {
namespace {
using namespace scene_layout;

constexpr int kSplashOrder = 0;
constexpr int kPopupOrder = 10;  // over the splash

// The splash lives under the manager's object, so that it survives the master scene's load.
void BuildSplash(LoadingStartManager& manager) {
    engine::Canvas* canvas = ScreenCanvas("CanvasSplash", manager.transform(), kSplashOrder);
    manager.group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image* splash = Picture("Splash", canvas->transform(), kFullScreen, "BgSplash");
    splash->raycastTarget = false;
    engine::Transform* panel = splash->transform();
    engine::Image* bar = Picture("imgLoading", panel, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {800, 40}}, "BarLoading");
    // The fill amount takes effect on an image of the Filled type; at 0 the bar starts empty and
    // fills sideways from there.
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    bar->raycastTarget = false;
    manager.imgLoading = bar;
    Label("txtLoading", panel, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 260}, {600, 80}}, "Loading...");
}

PopupGDPR* BuildPopupGDPR() {
    // No parent here, unlike the splash, so the popup does not share the manager's lifetime.
    engine::Canvas* canvas = ScreenCanvas("PopupGDPR", nullptr, kPopupOrder);
    engine::Transform* root = canvas->transform();
    Backdrop("imgBG", root);
    engine::Transform* panel =
        Picture("Panel", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 900}}, "BgPopup")->transform();
    Label("txtTitle", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 120}}, "Your privacy");
    Label("txtContent", panel, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 60}, {-80, 400}},
          "We use your data to show you ads that fit your interests. Do you agree?");
    auto* popup = canvas->gameObject()->AddComponent<PopupGDPR>();
    engine::Button* agree =
        Control("btnAgree", panel, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-200, 60}, {340, 130}}, "BtnGreen", "Agree");
    // The raw pointer is enough: the popup and the button sit under the same canvas object, so
    // they go together.
    agree->onClick.AddListener([popup] { popup->OnClickAgree(); });
    // Mirrors the agree button: centres at -200 and 200 with a width of 340 leave a gap of 60
    // between them.
    engine::Button* refuse =
        Control("btnNoAgree", panel, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {200, 60}, {340, 130}}, "BtnGrey", "No, thanks");
    refuse->onClick.AddListener([popup] { popup->OnClikNoAgree(); });
    canvas->gameObject()->SetActive(false);
    return popup;
}

void BuildStartScene(engine::Scene&) {
    auto* manager = engine::GameObject::Create("LoadingStartManager")->AddComponent<LoadingStartManager>();
    BuildSplash(*manager);
    manager->popupGDPR = BuildPopupGDPR();
    engine::Object::Instantiate(engine::Resources::Load("AdManager"));
}

}  // namespace

void RegisterStartScene() { engine::SceneManager::RegisterScene(scene_index::kStart, "Start", BuildStartScene); }

}  // namespace game
