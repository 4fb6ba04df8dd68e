/*
 * Moves a reward bubble along curved paths and pays out when its advert is watched. OnEnable puts
 * it at a side and picks a first point; Update then runs Wander until its time is up, and Fly
 * afterwards. Both steer through MoveToward, which chases a curve point that is itself moving to
 * the goal. posClick is first the pressed spot and, once Exit has run, the point beyond the
 * screen. A tap goes through the advert to Reward, which hides the bubble.
 */
#include "gameplay/UiBubbleReward.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/BuffReward.h"
#include "gameplay/ButtonHold.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

using engine::Vector2;

// So small a limit works because MoveTowards lands exactly on its goal once that is within one
// step.
constexpr float kArrived = 1e-10f;  // squared distance

Vector2 MoveTowards(const Vector2& from, const Vector2& to, float step) {
    const engine::Vector3 moved = engine::Vector3::MoveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, step);
    return {moved.x, moved.y};
}

}  // namespace

void UiBubbleReward::Start() {
    engine::Button* button = objItem ? objItem->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<UiBubbleReward> self(this);
    button->onClick.AddListener([self] {
        if (UiBubbleReward* bubble = self.get()) bubble->OnClickReward();
    });
}

void UiBubbleReward::OnEnable() {
    isMoveToClick = false;
    isMoveToOutCamera = false;
    const Vector2 size = CanvasSize();
    // The corner regions lie between an inner and an outer box. A 1080 x 1920 canvas gives 720 x
    // 960 outside and 360 x 480 inside, so x offsets run from 180 to 360 and y offsets from 240 to
    // 480, on either side.
    widthOut = static_cast<int>(2 * size.x / 3);
    heightOut = static_cast<int>(size.y / 2);
    widthIn = static_cast<int>(size.x / 3);
    heightIn = static_cast<int>(size.y / 4);
    // The centre is taken at the first enable only and kept for later ones.
    if (!isInit) {
        isInit = true;
        const engine::Vector3 own = transform()->localPosition();
        center = {own.x, own.y};
    }
    const float side = engine::Random::Range(0, 100) < 50 ? -size.x / 2 : size.x / 2;
    SetPosition({center.x + side, center.y + engine::Random::Range(size.y / 8, size.y / 2)});
    SetPoint();
}

void UiBubbleReward::Update() {
    if (isMoveToClick)
        Fly();
    else
        Wander();
}

void UiBubbleReward::Wander() {
    timeToPointClick -= engine::Time::deltaTime();
    if (timeToPointClick <= 0) {
        // The curve point is left where it is, so the bubble bends from its wander path toward the
        // press without a jump.
        isMoveToClick = true;
        posClick = LastLiftPress();
        return;
    }
    timer -= engine::Time::deltaTime();
    // Forces a new point when the bubble takes too long to reach the current one.
    if (timer < 0) {
        timer = kWander;
        SetPoint();
    }
    if (MoveToward(target)) {
        timer = kAtTarget;
        SetPoint();
    }
}

void UiBubbleReward::Fly() {
    timeToOutCamera -= engine::Time::deltaTime();
    // Gives up on reaching the pressed spot in time and leaves at once; MoveToward below already
    // uses the new exit point.
    if (timeToOutCamera < 0) {
        timeToOutCamera = kExitRestart;
        Exit();
    }
    if (!MoveToward(posClick)) return;
    // Arriving during the exit means the bubble is off screen; arriving before it means the
    // pressed spot was reached, and the exit starts.
    if (isMoveToOutCamera) {
        gameObject()->SetActive(false);
        return;
    }
    timeToOutCamera = kExitRestart;
    Exit();
}

void UiBubbleReward::Exit() {
    const Vector2 size = CanvasSize();
    // Leaves on the side where posClick lies, a full width and one unit from the centre: with
    // centre 0 and width 1080, x is -1081 or 1081. A repeated exit keeps its side.
    posClick.x = posClick.x < center.x ? center.x - 1 - size.x : center.x + size.x + 1;
    posClick.y = center.y + engine::Random::Range(size.y / 8, 7 * size.y / 8);
    CurvePoint(posClick);
    isMoveToOutCamera = true;
}

void UiBubbleReward::SetPoint() {
    int x = 0, y = 0;
    bool inCorner = false;
    // A draw counts only if both x and y lie outside the inner box, about one in four, so the
    // draws are repeated up to a limit that keeps the loop finite.
    for (int draw = 0; draw < kMaxDraws && !inCorner; ++draw) {
        x = engine::Random::Range(-widthOut / 2, widthOut / 2);
        y = engine::Random::Range(-heightOut / 2, heightOut / 2);
        inCorner = (x <= -widthIn / 2 || x >= widthIn / 2) && (y <= -heightIn / 2 || y >= heightIn / 2);
    }
    const Vector2 offset{static_cast<float>(x), static_cast<float>(y)};
    target = inCorner ? center + offset : offset;
    CurvePoint(target);
}

void UiBubbleReward::CurvePoint(const Vector2& to) {
    const float dx = std::abs(center.x - to.x);
    const float dy = std::abs(center.y - to.y);
    midTarget = (center + to) / 2;
    // The push is across the longer axis and at most the shorter distance. From centre (0, 0) to
    // (300, -200) the middle is (150, -100), and its y moves by up to 200 either way.
    if (dx > dy)
        midTarget.y += engine::Random::Range(-dy, dy);
    else
        midTarget.x += engine::Random::Range(-dx, dx);
}

bool UiBubbleReward::MoveToward(const Vector2& to) {
    const float step = speedMove * engine::Time::deltaTime();
    // The bubble follows the curve point while that slides to the goal at the same speed, which
    // rounds the path. At 300 units a second, a 0.02 s frame moves each by up to 6.
    SetPosition(MoveTowards(Position(), midTarget, step));
    midTarget = MoveTowards(midTarget, to, step);
    return (Position() - to).sqrMagnitude() < kArrived;
}

Vector2 UiBubbleReward::Position() const {
    if (!objItem) return center;
    const engine::Vector3 local = objItem->transform()->localPosition();
    return center + Vector2{local.x, local.y};
}

// The bubble's object sits at the centre, so its item's local position is its offset from it.
void UiBubbleReward::SetPosition(const Vector2& position) const {
    if (objItem) objItem->transform()->SetLocalPosition({position.x - center.x, position.y - center.y, 0});
}

Vector2 UiBubbleReward::CanvasSize() const {
    if (!canvas) return {};
    const engine::Rect area = canvas->rect();
    return {area.width, area.height};
}

Vector2 UiBubbleReward::LastLiftPress() const {
    const GameManager* manager = GameManager::Instance;
    const ButtonHold* reader = manager && manager->btnWeightLifting ? manager->btnWeightLifting->GetComponent<ButtonHold>() : nullptr;
    // Without a reader or canvas the old posClick is returned unchanged.
    Vector2 local = posClick;
    if (reader && canvas) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, reader->GetPointClick(), nullptr, local);
    return local;
}

// ---- Reward ----

void UiBubbleReward::OnClickReward() {
    engine::Ref<UiBubbleReward> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (UiBubbleReward* bubble = self.get()) bubble->Reward();
        },
        "ads_bubble_" + std::string(TypeBuffName(typeBuff)), true);
}

void UiBubbleReward::Reward() {
    if (BalloonRacingController* scene = BalloonRacingController::Current()) scene->isShowPopup = false;
    BuffReward::Give(typeBuff);
    if (fxBubble && objItem) {
        // The burst is placed before the bubble is hidden, at the item, since the bubble's own
        // object stays at the centre.
        fxBubble->transform()->SetPosition(objItem->transform()->position());
        fxBubble->Play();
    }
    gameObject()->SetActive(false);
}

}  // namespace game
