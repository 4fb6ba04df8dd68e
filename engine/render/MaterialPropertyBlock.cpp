/*
 * Keeps textures, colours and floats in three separate maps, so one name can hold a value of each
 * kind without conflict. The setters go through Put and the getters through Read, which gives the
 * fallback for a missing name and adds no entry.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

namespace {

// Assigns in place when the key exists, so that changing a value does not rebuild the node.
template <class Map, class Value>
void Put(Map& map, std::string_view name, const Value& value) {
    if (auto found = map.find(name); found != map.end()) found->second = value;
    else map.emplace(std::string(name), value);
}

// Returns a copy, so a temporary may be passed as the fallback.
template <class Map, class Value>
Value Read(const Map& map, std::string_view name, const Value& fallback) {
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

void MaterialPropertyBlock::SetTexture(std::string_view name, const Texture& value) { Put(textures, name, value); }
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) { Put(colors, name, value); }
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { Put(floats, name, value); }

Texture MaterialPropertyBlock::GetTexture(std::string_view name) const { return Read(textures, name, Texture{}); }
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return Read(colors, name, Color::white()); }
// The fallback's type is also Read's return type: a plain 0 would cut stored values to whole
// numbers.
float MaterialPropertyBlock::GetFloat(std::string_view name) const { return Read(floats, name, 0.0f); }

void MaterialPropertyBlock::Clear() {
    textures.clear();
    colors.clear();
    floats.clear();
}

}  // namespace engine
