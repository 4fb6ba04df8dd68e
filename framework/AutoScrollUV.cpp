/*
 * Moves a texture offset by scrollSpeed times the frame's time, so the pace does not depend on the
 * frame rate. Scrolling continues from the offset the material has at Start.
 */
#include "framework/AutoScrollUV.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AutoScrollUV::Start() {
    rend = GetComponent<engine::Renderer>();
    if (engine::Material* material = TargetMaterial()) {
        offset = material->GetTextureOffset(propertyName);
        return;
    }
    engine::Debug::LogError(fmt::format("AutoScrollUV on '{}': no renderer material in slot {}", name(), targetMaterialSlot));
}

void AutoScrollUV::Update() {
    engine::Material* material = TargetMaterial();
    // Quiet, because Start logs a missing material once and this would repeat every frame.
    if (!material) return;
    offset += scrollSpeed * engine::Time::deltaTime();
    material->SetTextureOffset(propertyName, offset);
}

// Looked up on each call, so no material pointer is held between frames; null without a renderer.
engine::Material* AutoScrollUV::TargetMaterial() const {
    engine::Renderer* renderer = rend.get();
    return renderer ? renderer->GetMaterial(targetMaterialSlot) : nullptr;
}

}  // namespace game
