/*
 * Builds the hidden leaderboard panel: a masked column of rows, a marker for the player, two
 * buttons and two particle effects. Three components share the work and are wired to each other
 * here: the board holds the row images, labels and rank data, the scroll holds the row transforms
 * with speed and time, and the content holds the layout values, marker, next button and effects.
 * The board and the scroll must exist before the rows, because building the rows fills both.
 */
#include "content/scenes/BxhGlobalPanel.h"

#include <cstddef>
#include <string>

#include "battles/FakeBxhGlobal.h"
#include "battles/InfiniteScroll.h"
#include "battles/ScrollContent.h"
#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using scene_layout::Centred;
using scene_layout::Control;
using scene_layout::Element;
using scene_layout::kFullScreen;
using scene_layout::Label;
using scene_layout::Picture;

constexpr int kSortingOrder = 10;  // above the lobby HUD and the joystick, below the loading panel
constexpr int kFirstRank = 49990;  // row 0's seed; each row above is one better
constexpr float kRowWidth = 760;
constexpr float kRowHeight = 130;
constexpr float kRowSpacing = 20;
constexpr float kViewMargin = 10;
constexpr int kRowsInView = 7;  // the top row waits just above the view
// Seven rows, six gaps and two margins: 910 + 120 + 20 = 1050.
constexpr float kViewHeight = kRowsInView * kRowHeight + (kRowsInView - 1) * kRowSpacing + 2 * kViewMargin;
constexpr float kSpeed = 600;
constexpr float kScrollSeconds = 4;
constexpr int kEffects = 2;
const engine::Sprite kRowSprite{"BgRankRow", {kRowWidth, kRowHeight}};
const engine::Sprite kRowYouSprite{"BgRankRowYou", {kRowWidth, kRowHeight}};

// One row: its image, rank label and name label, handed to the board by row.
void BuildRow(int row, Transform* rows, FakeBxhGlobal& board) {
    engine::Image* image = Picture("imgList" + std::to_string(row), rows, Centred({0, 0}, {kRowWidth, kRowHeight}), kRowSprite.name);
    // Rows only display, so they must not catch touches.
    image->raycastTarget = false;
    // One index ties a row's image, labels and data together on the board.
    const auto at = static_cast<std::size_t>(row);
    board.imgList[at] = image;
    board.textStt[at] = Label("textStt", image->transform(), Centred({-270, 0}, {180, kRowHeight}), "");
    board.textName[at] = Label("textName", image->transform(), Centred({70, 0}, {480, kRowHeight}), "");
    // Ranks fall as the row number rises: row 0 gets 49990 and row 7 gets 49983. The labels stay
    // empty here; only the data is seeded.
    board.dataBxh[at].stt = kFirstRank - row;
}

// The rows' scroll view on the panel, their masked content and the point they head for, one row
// below row 0.
ScrollContent* BuildRows(Transform* panel, FakeBxhGlobal& board, InfiniteScroll& scroll) {
    GameObject* view = Element("Viewport", panel, Centred({0, 60}, {kRowWidth + 40, kViewHeight}));
    // Cuts off the rows outside the view, which hides the waiting top row and the swap point
    // below.
    view->AddComponent<engine::Mask>();
    GameObject* rows = Element("posScoll", view->transform(), kFullScreen);
    auto* content = rows->AddComponent<ScrollContent>();
    // The rows were given no positions of their own, so spacing and margins are handed to the
    // content.
    content->itemSpacing = kRowSpacing;
    content->verticalMargin = kViewMargin;
    content->horizontalMargin = kViewMargin;
    content->vertical = true;
    content->iconDefault = kRowSprite;
    for (int row = 0; row < FakeBxhGlobal::kRows; ++row) {
        BuildRow(row, rows->transform(), board);
        // Takes the child by row number, which is right only while the rows are the sole children
        // of this object and are created in order.
        scroll.listScroll.emplace_back(rows->transform()->GetChild(row));
    }
    // Centre of the lowest row, measured from the middle of the view: -525 + 10 + 65 = -450. The
    // swap point is one row and one gap lower, at -600, so a row centred there reaches up to -535
    // and lies wholly below the view's edge at -525.
    const float rowZero = -kViewHeight / 2 + kViewMargin + kRowHeight / 2;
    scroll.posSwap = Element("posSwap", view->transform(), Centred({0, rowZero - kRowHeight - kRowSpacing}, {0, 0}))->transform();
    scroll.posScoll = rows->transform();
    // The scroll rect goes on the panel's root, where the scroll component is, and is pointed at
    // the view and the rows.
    auto* scrollRect = scroll.gameObject()->AddComponent<engine::ScrollRect>();
    scrollRect->viewport = view->GetComponent<engine::RectTransform>();
    scrollRect->content = rows->GetComponent<engine::RectTransform>();
    return content;
}

// The player's marker under the view: the player's rank and name.
engine::Image* BuildMarker(Transform* panel, FakeBxhGlobal& board) {
    // Same size and label columns as a normal row, so rank and name line up with the list above
    // it.
    engine::Image* marker = Picture("imgYou", panel, Centred({0, -600}, {kRowWidth, kRowHeight}), kRowYouSprite.name);
    marker->raycastTarget = false;
    board.sttYou = Label("sttYou", marker->transform(), Centred({-270, 0}, {180, kRowHeight}), "");
    board.nameYou = Label("nameYou", marker->transform(), Centred({70, 0}, {480, kRowHeight}), "");
    // Hidden at first; the content gets it as imgYou.
    marker->gameObject()->SetActive(false);
    return marker;
}

void BuildEffects(Transform* panel, ScrollContent& content) {
    for (int i = 0; i < kEffects; ++i) {
        // One effect on each side of the title, at x = -300 and x = 300.
        GameObject* effect = Element("particles" + std::to_string(i), panel, Centred({i == 0 ? -300.0f : 300.0f, 640}, {200, 200}));
        auto* particles = effect->AddComponent<engine::ParticleSystem>();
        particles->loop = false;
        // Keeps an effect from starting by itself when its object is switched on.
        particles->playOnAwake = false;
        particles->duration = 1.5f;
        effect->SetActive(false);
        content.particles.emplace_back(particles);
    }
}

}  // namespace

// The next button shows, and the close button works, only once a first show has ended.
GameObject* BuildBxhGlobal(Transform* canvas) {
    GameObject* root = Element("FakeBxhGlobal", canvas, kFullScreen);
    auto* own = root->AddComponent<engine::Canvas>();
    // Gives the panel a sorting order of its own instead of its parent canvas's.
    own->overrideSorting = true;
    own->sortingOrder = kSortingOrder;
    scene_layout::Backdrop("imgBackground", root->transform());
    auto* board = root->AddComponent<FakeBxhGlobal>();
    auto* scroll = root->AddComponent<InfiniteScroll>();
    scroll->speed = kSpeed;
    scroll->timer = kScrollSeconds;
    // The player's row sprite, next to the default one that BuildRows gives the content.
    scroll->spriteYou = kRowYouSprite;

    Transform* panel = Picture("Panel", root->transform(), Centred({0, 0}, {920, 1600}), "BgPopup")->transform();
    Label("txtTitle", panel, Centred({0, 720}, {600, 100}), "LEADERBOARD");
    ScrollContent* content = BuildRows(panel, *board, *scroll);
    // Content and scroll point at each other, so each can reach the other's state; the way back is
    // set below.
    content->fake = board;
    content->infinite = scroll;
    content->imgYou = BuildMarker(panel, *board);
    content->btnNext = Control("btnNext", panel, Centred({0, -720}, {360, 120}), "BtnNext", "NEXT");
    content->btnNext->gameObject()->SetActive(false);
    scroll->button = Control("button", panel, Centred({390, 720}, {100, 100}), "BtnClose", "X");
    // The close button stays visible but does not react, unlike the next button, which is hidden
    // altogether.
    scroll->button->SetEnabled(false);
    scroll->scrollContent = content;
    BuildEffects(panel, *content);
    // Hidden only after everything is wired, and returned so the caller can show it.
    root->SetActive(false);
    return root;
}

}  // namespace game
