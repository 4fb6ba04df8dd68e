/*
 * Looks up materials by slot and settles which texture is shown: the slot's override first, then
 * the renderer's, then the material's.
 */
#include "engine/render/Renderer.h"

#include <cstddef>

namespace engine {

Material* Renderer::GetMaterial(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= materials.size()) return nullptr;
    // Points into the vector, so adding or removing materials can leave it dangling.
    return &materials[static_cast<std::size_t>(slot)];
}

Texture Renderer::GetShownTexture(std::string_view propertyName) const {
    // Asks whether an override is set, not what it holds, so an empty texture set on purpose still
    // hides the material's.
    if (overrides.HasTexture(propertyName)) return overrides.GetTexture(propertyName);
    return materials.empty() ? Texture{} : materials.front().GetTexture(propertyName);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
    if (slot < 0) return;
    const auto at = static_cast<std::size_t>(slot);
    // Setting slot 2 first also creates empty blocks for 0 and 1, which override nothing.
    if (slotOverrides.size() <= at) slotOverrides.resize(at + 1);
    slotOverrides[at] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int slot) const {
    // A negative slot turns into a huge index here, so the sign is tested before it is used.
    const auto at = static_cast<std::size_t>(slot);
    if (slot >= 0 && at < slotOverrides.size()) block = slotOverrides[at];
    else block.Clear();
}

Texture Renderer::GetShownTexture(std::string_view propertyName, int slot) const {
    const auto at = static_cast<std::size_t>(slot);
    if (slot >= 0 && at < slotOverrides.size() && slotOverrides[at].HasTexture(propertyName))
        return slotOverrides[at].GetTexture(propertyName);
    if (overrides.HasTexture(propertyName)) return overrides.GetTexture(propertyName);
    return slot >= 0 && at < materials.size() ? materials[at].GetTexture(propertyName) : Texture{};
}

}  // namespace engine
