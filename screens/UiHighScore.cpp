#include "screens/UiHighScore.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void UiHighScore::Start() {
    if (const engine::Canvas* canvas = engine::Canvas::Above(*gameObject())) uiCam = canvas->rootCanvas()->eventCamera();
    camMain = engine::Camera::main();
    rect = engine::RectTransform::Of(*gameObject());
    if (engine::Transform* parent = transform()->parent()) parentRect = engine::RectTransform::Of(*parent->gameObject());
}

void UiHighScore::Update() {
    if (!highScore || !camMain || !rect || !parentRect) return;
    engine::Vector3 point = highScore->position();
    if (!isHighScore) {
        // A record over a height of 0 has no place on the scale: the marker stays where it is.
        if (highTarget == 0) return;
        point.y = point.y * highTargetRecord / highTarget;
        highScoreRecord = point;
    }
    const engine::Vector3 screen = camMain->WorldToScreenPoint(point);
    if (screen.z <= 0) return;  // a point not in front of the camera has no place on the screen
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, {screen.x, screen.y}, uiCam.get(), local))
        return;
    if (!std::isfinite(local.y)) return;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, local.y});
}

void UiHighScore::SetHighScore(const engine::Vector3& woldPoint, float height, float record) {
    highScoreRecord = woldPoint;
    highTarget = height;
    highTargetRecord = record;
}

}  // namespace game
