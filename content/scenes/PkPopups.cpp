/*
 * Builds two hidden pieces of UI on the canvas and stores the root of each in the registry: a
 * full-screen dialog and a one-line notice. The dialog's two buttons are wired here and act on its
 * PopupInfoPk component, while the notice has no controls and only exposes its text to
 * NotifyStatusPk.
 */
#include "content/scenes/PkPopups.h"

#include "battles/NotifyStatusPk.h"
#include "battles/PopupInfoPk.h"
#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
namespace layout = scene_layout;
using layout::Centred;

void BuildInfoPopup(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Element("popupInfoPk", canvas, layout::kFullScreen);
    // The backdrop is made before the panel, so as the earlier sibling it is drawn behind it.
    layout::Backdrop("imgBackdrop", root->transform());
    Transform* panel = layout::Picture("Panel", root->transform(), Centred({0, 0}, {800, 560}), "BgPopup")->transform();
    auto* popup = root->AddComponent<PopupInfoPk>();
    popup->txtName = layout::Label("txtName", panel, Centred({0, 150}, {700, 90}), "");
    popup->txtCp = layout::Label("txtCp", panel, Centred({0, 40}, {700, 80}), "");
    engine::Button* battle = layout::Control("btnBattle", panel, Centred({0, -150}, {360, 140}), "btn_battle", "BATTLE");
    engine::Button* close = layout::Control("btnClose", panel, Centred({340, 220}, {100, 100}), "btn_close", "X");
    // Both handlers keep a Ref and test it on every click instead of holding the raw pointer, so a
    // click that finds it empty does nothing.
    engine::Ref<PopupInfoPk> self(popup);
    battle->onClick.AddListener([self] {
        if (PopupInfoPk* target = self.get()) target->OnClickBattle();
    });
    close->onClick.AddListener([self] {
        // Closing hides the root, and with it the backdrop and the panel; nothing is destroyed, so
        // the same popup can be shown again.
        if (PopupInfoPk* target = self.get()) target->gameObject()->SetActive(false);
    });
    root->SetActive(false);
    registry.popupInfoPk = root;
}

void BuildNotice(UiController& registry, Transform* canvas) {
    engine::Image* back = layout::Picture("notifyStatusPk", canvas, Centred({0, 500}, {900, 120}), "bg_notify");
    // The bar and the text on it both ignore touches, so the notice does not block what lies
    // beneath it.
    back->raycastTarget = false;
    auto* notice = back->gameObject()->AddComponent<NotifyStatusPk>();
    notice->txtContent = layout::Label("txtContent", back->transform(), layout::kFullScreen, "");
    notice->txtContent->raycastTarget = false;
    back->gameObject()->SetActive(false);
    registry.notifyStatusPk = back->gameObject();
}

}  // namespace

void BuildPkPopups(UiController& registry, Transform* canvas) {
    BuildInfoPopup(registry, canvas);
    BuildNotice(registry, canvas);
}

}  // namespace game
