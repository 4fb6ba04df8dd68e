#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/Color.h"

namespace engine {

// Per-renderer overrides of material properties, by property name ("_BaseMap", "_Color" ...),
// so that figures sharing a material can each show their own texture. Applied with
// Renderer::SetPropertyBlock, which copies it.
class MaterialPropertyBlock {
public:
    void SetTexture(std::string_view name, const Texture& value);
    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);

    // The value set under `name`, or an empty texture, white, 0 when none is.
    Texture GetTexture(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasTexture(std::string_view name) const { return textures.find(name) != textures.end(); }
    bool HasColor(std::string_view name) const { return colors.find(name) != colors.end(); }
    bool HasFloat(std::string_view name) const { return floats.find(name) != floats.end(); }

    bool isEmpty() const { return textures.empty() && colors.empty() && floats.empty(); }
    void Clear();

private:
    std::map<std::string, Texture, std::less<>> textures;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
};

}  // namespace engine
