#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// A material's state that the game reads and writes: texture offsets by property name.
class Material {
public:
    std::string name;

    // The offset of a texture property; (0, 0) for one never set.
    Vector2 GetTextureOffset(std::string_view propertyName) const;
    void SetTextureOffset(std::string_view propertyName, const Vector2& offset);

private:
    std::map<std::string, Vector2, std::less<>> textureOffsets;
};

}  // namespace engine
