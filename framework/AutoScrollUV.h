#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace game {

// Scrolls one texture of one of the object's materials at a steady speed.
class AutoScrollUV : public engine::Component {
public:
    int targetMaterialSlot = 0;
    std::string propertyName = "_MainTex";
    engine::Vector2 scrollSpeed;  // texture units per second

    void Start() override;
    void Update() override;

private:
    engine::Material* TargetMaterial() const;

    engine::Ref<engine::Renderer> rend;
    engine::Vector2 offset;
};

}  // namespace game
