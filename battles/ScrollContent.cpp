/*
 * Runs a leaderboard panel from opening to closing. Start lays the rows out and wires two buttons
 * to one handler; each OnEnable waits briefly, then shows the ranking and sets the scroll going.
 * EndBxh finishes the show, bringing up the buttons and the closing effects. OnClickBtnNext closes
 * the panel, first storing a climb if the scroll's isScroll flag is still on.
 */
#include "battles/ScrollContent.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battles/FakeBxhGlobal.h"
#include "battles/InfiniteScroll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr float kOpenWait = 0.1f;
constexpr float kMarkerOpenScale = 1.1f;
constexpr float kMarkerSettle = 0.05f;
constexpr int kPlayerRow = 2;

}  // namespace

void ScrollContent::Start() {
    LayOut();
    Wire(btnNext);
    if (infinite) Wire(infinite->button);
}

// Row i sits i rows above the bottom edge; the scroll measures its step and row 0's place here.
void ScrollContent::LayOut() {
    // Emptied first so that a repeated layout does not list rows twice. Children without a
    // RectTransform are left out, so an index counts rows, not children.
    rtChildren.clear();
    for (int child = 0; child < transform()->childCount(); ++child)
        if (auto* rect = transform()->GetChild(child)->gameObject()->GetComponent<engine::RectTransform>()) rtChildren.emplace_back(rect);
    const engine::RectTransform* own = GetComponent<engine::RectTransform>();
    if (!own || rtChildren.empty()) return;
    width = own->rect().width - 2 * horizontalMargin;
    height = own->rect().height - 2 * verticalMargin;
    childWidth = rtChildren.front()->rect().width;
    childHeight = rtChildren.front()->rect().height;
    horizontal = !vertical;
    if (vertical) {
        for (std::size_t i = 0; i < rtChildren.size(); ++i) {
            engine::Transform* row = rtChildren[i]->transform();
            // Heights are measured from the content's middle. With height 1000, childHeight 100
            // and itemSpacing 10, row 0 lands at -450 and row 1 at -340.
            const float y = -height / 2 + childHeight / 2 + (childHeight + itemSpacing) * static_cast<float>(i);
            row->SetLocalPosition({row->localPosition().x, y, 0});
        }
    }
    if (!infinite) return;
    // Measured after the placing above, from positions rather than local positions, so any scaling
    // by the parents is included. A single row has no step and leaves the threshold as it was.
    if (rtChildren.size() > 1)
        infinite->outOfBoundsThreshold = rtChildren[1]->transform()->position().y - rtChildren[0]->transform()->position().y;
    if (infinite->posScoll && infinite->posScoll->childCount() > 0) infinite->posNew = infinite->posScoll->GetChild(0)->position();
}

void ScrollContent::Wire(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    // The listener holds a Ref and checks it at each tap instead of capturing this, so it does
    // nothing once the content is gone.
    engine::Ref<ScrollContent> self(this);
    button->onClick.AddListener([self] {
        if (ScrollContent* content = self.get()) content->OnClickBtnNext();
    });
}

void ScrollContent::OnEnable() {
    // EndBxh shrinks the marker to 1, so each opening has to bring it back to 1.1.
    if (imgYou) imgYou->transform()->SetLocalScale(engine::Vector3::one() * kMarkerOpenScale);
    StartCoroutine(Open());
}

engine::Routine ScrollContent::Open() {
    co_await Yielders::Get(kOpenWait);
    if (fake) fake->ShowBxh();
    UiSwitch::SetShown(imgYou, true);
    if (infinite) infinite->isScroll = true;
}

void ScrollContent::EndBxh() {
    if (imgYou) {
        engine::Ref<ScrollContent> self(this);
        // The marker is hidden and the effects start only when the shrink completes. Without a
        // marker there is no tween, hence no effects; the buttons below do not wait for either.
        engine::TransformTweens::DOScale(imgYou->transform(), 1.0f, kMarkerSettle).OnComplete([self] {
            ScrollContent* content = self.get();
            if (!content) return;
            UiSwitch::SetShown(content->imgYou, false);
            for (const auto& effect : content->particles) {
                if (!effect) continue;
                effect->gameObject()->SetActive(true);
                effect->Play();
            }
        });
    }
    UiSwitch::SetShown(btnNext, true);
    if (infinite && infinite->button) infinite->button->SetEnabled(true);
    if (infinite) infinite->SetSttYou(kPlayerRow);
}

void ScrollContent::OnClickBtnNext() {
    // Only a tap that cuts the scroll short stores the climb here; with isScroll off, the stored
    // place is left alone.
    if (infinite && infinite->isScroll) ClimbAtOnce();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    if (UiController* ui = GameManager::Screens()) ui->OpenBxhGlobal(false);
    ResetRows();
}

// Skipping the show still climbs: the drawn climb and a little more, kept within the int.
void ScrollContent::ClimbAtOnce() const {
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!data) return;
    // Computed in 64 bits because a place near the lowest int would overflow before the clamp
    // could act. A climb lowers the number: from 5000, a countRank of 300 and a draw of 60 leave
    // 4640.
    const std::int64_t climbed = std::int64_t{data->GetDataSttYou()} - (fake ? fake->countRank : 0) - engine::Random::Range(50, 100);
    data->SetDataSttYou(static_cast<int>(std::max<std::int64_t>(climbed, std::numeric_limits<int>::min())));
}

// Puts back the sprites and name colours so that changes made during this show do not appear at
// the next opening.
void ScrollContent::ResetRows() const {
    if (!fake) return;
    for (const auto& row : fake->imgList)
        if (row) row->sprite = iconDefault;
    for (const auto& name : fake->textName)
        if (name) name->color = engine::Color::white();
}

}  // namespace game
