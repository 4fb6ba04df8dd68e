#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace game {

// A ground guide line from this object to its target along the navigation mesh, searched again
// ten times a second; no target, no line.
class MMapGuide : public engine::Component {
public:
    static constexpr float kLift = 0.5f;  // the line's height over the mesh, and the ends' search height

    engine::Ref<engine::LineRenderer> groundGuide;  // set with the scene
    engine::Ref<engine::Transform> posCharacter;    // the target, set by the tutorial
    float updateFrequency = 0.1f;
    float updateCD = 0;
    float sampleDis = 10;  // how far an end is looked for on the mesh
    float validYStart = 0;
    float validYEnd = 0;
    bool havePath = false;
    std::vector<engine::Vector3> path;  // the corners

    void LateUpdate() override;

private:
    void Search(const engine::Vector3& start, const engine::Vector3& end);
    float MeshHeight(const engine::Vector3& at) const;
};

}  // namespace game
