#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/TypeBuff.h"

namespace game {

// A bonus bubble that drifts over the screen carrying a TypeBuff: it enters from a side edge,
// wanders on curved paths through the screen's corner regions for 10 s, then flies to where the
// player last pressed the lift button and leaves the screen sideways; tapped on the way it asks
// for a rewarded advert that pays its kind. Positions are in the canvas rectangle's space, the
// bubble's own position (its first one, `center`) at the middle of it.
class UiBubbleReward : public engine::Component {
public:
    static constexpr float kWander = 5.0f;        // seconds between forced new wander points
    static constexpr float kAtTarget = 3.0f;      // the wander timer after a point is reached
    static constexpr float kExitRestart = 20.0f;  // the flight timer once the exit has begun
    static constexpr int kMaxDraws = 100;

    TypeBuff typeBuff = TypeBuff::buff_5lvl_speed;  // set with the bubble
    engine::Ref<engine::GameObject> objItem;        // the moving bubble, with its button
    engine::Ref<engine::RectTransform> canvas;      // the screen's rectangle
    engine::Ref<engine::ParticleSystem> fxBubble;   // the burst when caught
    float speedMove = 300.0f;                       // screen units a second, set with the bubble
    float timer = kWander;
    float timeToPointClick = 10.0f;
    float timeToOutCamera = 3.0f;
    int widthOut = 0, heightOut = 0, widthIn = 0, heightIn = 0;
    engine::Vector2 center, target, midTarget, posClick;
    bool isMoveToClick = false, isMoveToOutCamera = false, isInit = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // Asks for the bubble's advert ("ads_bubble_" + its kind).
    void OnClickReward();
    // The next wander point, in a corner region around the centre, and the curve toward it.
    void SetPoint();
    // Where the bubble is now, in the canvas's space.
    engine::Vector2 Position() const;

private:
    void Reward();
    // The curve's middle point between the centre and `to`, pushed sideways at random.
    void CurvePoint(const engine::Vector2& to);
    // Moves the bubble toward the curve point and the curve point toward `to`; whether it arrived.
    bool MoveToward(const engine::Vector2& to);
    void Wander();
    void Fly();
    void Exit();
    void SetPosition(const engine::Vector2& position) const;
    engine::Vector2 CanvasSize() const;
    // The lift button's last press, in the canvas's space.
    engine::Vector2 LastLiftPress() const;
};

}  // namespace game
