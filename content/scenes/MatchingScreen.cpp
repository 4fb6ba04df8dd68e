/*
 * Builds the matching screen under the given canvas and leaves it hidden. The cards are children
 * of one full-screen list and are appended in index order, so a card's position in the view's list
 * is also its place in the grid. The finished view is shared: the Matching component on the same
 * root drives it, and the registry keeps both the root object and the view.
 */
#include "content/scenes/MatchingScreen.h"

#include <string>

#include "battles/Matching.h"
#include "battles/UiMatching.h"
#include "battles/UiPeople.h"
#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using scene_layout::Element;
using scene_layout::kFullScreen;
using scene_layout::Label;
using scene_layout::Layout;
using scene_layout::Picture;

constexpr int kCards = 6;
constexpr float kCardWidth = 340;
constexpr float kCardHeight = 420;
const engine::Vector2 kAvatarSize{200, 200};

Layout Centred(float x, float y, float width, float height) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}}; }

// Two rows of three: the player's card first.
UiPeople* BuildCard(int index, Transform* list) {
    // Columns 0, 1 and 2 become -1, 0 and 1, so with cards 340 wide and a gap of 20 the centres
    // fall at -360, 0 and 360. Card 4, for example, has column 1 and lands at (0, -240).
    const float x = static_cast<float>(index % 3 - 1) * (kCardWidth + 20);
    const float y = index < 3 ? 240.0f : -240.0f;
    engine::Image* background = Picture("UiPeople" + std::to_string(index), list, Centred(x, y, kCardWidth, kCardHeight), "BgCard");
    background->raycastTarget = false;
    GameObject* card = background->gameObject();
    auto* people = card->AddComponent<UiPeople>();
    people->image = Picture("image", card->transform(), Centred(0, 60, kAvatarSize.x, kAvatarSize.y), "IconAvatar");
    people->image->sprite.size = kAvatarSize;
    people->image->raycastTarget = false;
    people->txtName = Label("txtName", card->transform(), Centred(0, -100, kCardWidth, 60), "");
    people->txtPower = Label("txtPower", card->transform(), Centred(0, -160, kCardWidth, 60), "");
    // Each card starts off on its own, so switching on the root does not switch on a card; that
    // takes a call per card.
    card->SetActive(false);
    return people;
}

}  // namespace

// Nothing on it takes a touch: the joystick under it walks the figure to the map's gates.
void BuildMatchingScreen(UiController& registry, Transform* canvas) {
    GameObject* root = Element("Matching", canvas, kFullScreen);
    auto* view = root->AddComponent<UiMatching>();
    view->txtWaiting = Label("txtWaiting", root->transform(), Centred(0, 700, 900, 100), "Waiting other players ");
    view->txtNumberPlayer = Label("txtNumberPlayer", root->transform(), Centred(0, 580, 400, 100), "");
    view->txtStart = Label("txtStart", root->transform(), Centred(0, 640, 700, 120), "");
    GameObject* list = Element("uiPeoples", root->transform(), kFullScreen);
    for (int i = 0; i < kCards; ++i) view->uiPeoples.emplace_back(BuildCard(i, list->transform()));
    root->AddComponent<Matching>()->uiMatching = view;
    root->SetActive(false);
    registry.fakeMatching = root;
    registry.uiMatching = view;
}

}  // namespace game
