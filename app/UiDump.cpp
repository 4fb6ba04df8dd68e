/*
 * Adds four sections to the state dump: screens, buttons, texts and the player's wallet. The UI
 * sections build on the same visible-element listing as the ui command, so both describe the
 * screen in the same terms. Each section function reads the game afresh when called and keeps
 * nothing between calls. Put picks the key for each object in the three UI sections.
 */
#include "app/UiDump.h"

#include "app/StateDump.h"
#include "app/UiCommands.h"
#include "engine/core/FindObjects.h"
#include "framework/PlayerDataManager.h"
#include "screens/UICanvas.h"

namespace app {
namespace {
using engine::Json;

// Entries are keyed by object name; a second object of the same name goes under its path.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* t = object.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

void Put(Json& into, const engine::GameObject& object, Json value) {
    // The first object keeps the short key: of two named "btnClose", the second goes under a path
    // like "Shop/btnClose". Another one with that same path would overwrite the entry, since the
    // path is not checked again.
    into[into.contains(object.name) ? PathOf(object) : object.name] = std::move(value);
}

// Every screen component (shown or not) and every other visible screen.
Json Screens(GameHost&) {
    const std::vector<ScreenListing> visible = VisibleScreens();
    auto isVisible = [&](const engine::GameObject* object) {
        // A screen drawn in several runs is listed several times; the first match is enough.
        for (const ScreenListing& screen : visible)
            if (screen.root.get() == object) return true;
        return false;
    };
    Json screens = Json::object();
    for (const game::UICanvas* screen : engine::FindObjectsOfType<game::UICanvas>(true)) {
        const engine::GameObject& object = *screen->gameObject();
        Put(screens, object,
            {{"path", PathOf(object)},
             {"isShow", screen->IsShow()},
             {"active", object.activeInHierarchy()},
             {"visible", isVisible(&object)},
             {"siblingIndex", object.transform()->GetSiblingIndex()}});
    }
    for (const ScreenListing& screen : visible) {
        // Screens with a UICanvas were written by the loop above, and adding them again would
        // create a second entry under their path.
        if (!screen.root || screen.root->GetComponent<game::UICanvas>()) continue;
        Put(screens, *screen.root,
            {{"path", PathOf(*screen.root)},
             {"active", true},
             {"visible", true},
             {"siblingIndex", screen.root->transform()->GetSiblingIndex()}});
    }
    return screens;
}

Json Buttons(GameHost&) {
    Json buttons = Json::object();
    int number = 0;
    // Counts controls in listing order, as NumberedControls does, so the numbers match what ui
    // would print at this moment. The stored listing is left alone, so commands still go by the
    // last one made.
    for (const ScreenListing& screen : VisibleScreens())
        for (const engine::UiElement& element : screen.elements) {
            if (element.kind == engine::UiElementKind::Text) continue;
            // VisibleScreens drops elements without an object, so this needs no check of its own.
            Put(buttons, *element.object,
                {{"number", ++number},
                 {"path", element.path},
                 {"screen", screen.name},
                 {"kind", element.kind == engine::UiElementKind::Button ? "button" : "inputField"},
                 {"text", element.text},
                 {"interactable", element.interactable},
                 {"reachable", element.reachable}});
        }
    return buttons;
}

// Every shown text, button labels included.
Json Texts(GameHost&) {
    Json texts = Json::object();
    // Reads the raw listing because VisibleScreens leaves out button labels.
    for (const engine::UiElement& element : engine::UiListing::Visible())
        if (element.kind == engine::UiElementKind::Text && element.object) Put(texts, *element.object, element.text);
    return texts;
}

Json Wallet(GameHost&) {
    game::PlayerDataManager* data = game::PlayerDataManager::Instance;
    // The section is null, not zeros, while there is no player data.
    if (!data) return nullptr;
    return {{"money", data->GetMoney()}, {"gold", data->GetGold()}, {"gems", data->GetGem()}, {"keys", data->GetKey()}};
}

}  // namespace

// Has no guard against repeated calls; RegisterSubsystems makes the call once.
void RegisterUiDump() {
    StateDump::AddSection("screens", Screens);
    StateDump::AddSection("buttons", Buttons);
    StateDump::AddSection("texts", Texts);
    StateDump::AddSection("wallet", Wallet);
}

}  // namespace app
