/*
 * Stores texture offsets by property name, apart from the other property values.
 */
#include "engine/render/Material.h"

namespace engine {

Vector2 Material::GetTextureOffset(std::string_view propertyName) const {
    auto found = textureOffsets.find(propertyName);
    return found == textureOffsets.end() ? Vector2::zero() : found->second;
}

void Material::SetTextureOffset(std::string_view propertyName, const Vector2& offset) {
    auto found = textureOffsets.find(propertyName);
    // The lookup works on the view itself; a string is built only for a name not yet stored.
    if (found == textureOffsets.end()) textureOffsets.emplace(std::string(propertyName), offset);
    else found->second = offset;
}

}  // namespace engine
