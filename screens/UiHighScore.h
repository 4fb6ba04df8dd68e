#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A height marker on the HUD: every frame it rises or falls to the screen height of a world
// point, the figure's current height or (scaled by the record over the current height) the
// record. Only its height on the HUD changes.
class UiHighScore : public engine::Component {
public:
    engine::Ref<engine::Camera> uiCam;    // the camera of its canvas; null for a screen-space canvas
    engine::Ref<engine::Camera> camMain;  // the main camera
    engine::Ref<engine::Transform> highScore;  // the world point it follows, set by the player's figure
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> parentRect;
    engine::Vector3 highScoreRecord;  // the record point
    bool isHighScore = false;         // the marker of the current height, else of the record
    float highTarget = 0;             // the current height
    float highTargetRecord = 0;       // the record height

    void Start() override;
    void Update() override;
    // Stores the record point and the two heights.
    void SetHighScore(const engine::Vector3& woldPoint, float highTarget, float highTargetRecord);
};

}  // namespace game
