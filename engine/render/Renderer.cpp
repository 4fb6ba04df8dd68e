#include "engine/render/Renderer.h"

#include <cstddef>

namespace engine {

Material* Renderer::GetMaterial(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= materials.size()) return nullptr;
    return &materials[static_cast<std::size_t>(slot)];
}

Texture Renderer::GetShownTexture(std::string_view propertyName) const {
    if (overrides.HasTexture(propertyName)) return overrides.GetTexture(propertyName);
    return materials.empty() ? Texture{} : materials.front().GetTexture(propertyName);
}

}  // namespace engine
