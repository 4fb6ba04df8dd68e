/*
 * Finds blend shapes by name and keeps a weight for each index, with storage made at the first
 * valid write.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
    // Of duplicate names the first wins.
    for (std::size_t i = 0; i < blendShapeNames.size(); ++i)
        if (blendShapeNames[i] == name) return static_cast<int>(i);
    return -1;
}

bool SkinnedMeshRenderer::CheckIndex(int index) const { return index >= 0 && index < blendShapeCount(); }

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // A bad index is logged and dropped here, whereas reading one quietly gives 0.
    if (!CheckIndex(index)) {
        Debug::LogError(fmt::format("Array index ({}) is out of bounds (size={})", index, blendShapeCount()));
        return;
    }
    if (weights.size() < blendShapeNames.size()) weights.resize(blendShapeNames.size(), 0.0f);
    weights[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // The weights may be shorter than the names; a shape beyond them reads as 0.
    if (!CheckIndex(index) || static_cast<std::size_t>(index) >= weights.size()) return 0.0f;
    return weights[static_cast<std::size_t>(index)];
}

}  // namespace engine
