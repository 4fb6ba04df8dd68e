#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"
#include "engine/ui/Color.h"

namespace engine {

// A material's state that the game reads and writes: textures, colours, floats and texture
// offsets by property name.
class Material {
public:
    std::string name;

    // The offset of a texture property; (0, 0) for one never set.
    Vector2 GetTextureOffset(std::string_view propertyName) const;
    void SetTextureOffset(std::string_view propertyName, const Vector2& offset);

    // Property values; a property never set reads as no texture, white, 0.
    Texture GetTexture(std::string_view propertyName) const { return properties.GetTexture(propertyName); }
    void SetTexture(std::string_view propertyName, const Texture& value) { properties.SetTexture(propertyName, value); }
    Color GetColor(std::string_view propertyName) const { return properties.GetColor(propertyName); }
    void SetColor(std::string_view propertyName, const Color& value) { properties.SetColor(propertyName, value); }
    float GetFloat(std::string_view propertyName) const { return properties.GetFloat(propertyName); }
    void SetFloat(std::string_view propertyName, float value) { properties.SetFloat(propertyName, value); }

private:
    std::map<std::string, Vector2, std::less<>> textureOffsets;
    MaterialPropertyBlock properties;
};

}  // namespace engine
