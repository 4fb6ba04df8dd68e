/*
 * Keeps one table of 32 layer names for the whole program and turns names into bits and back. A
 * mask holds bits, not names, so renaming a layer leaves masks built earlier as they were.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// The original engine's built-in layers; the game names the rest.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Built unsigned so that layer 31 can set the top bit; "Default" and "Water" give 1 | 16 = 17.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError(fmt::format("Layer index out of bounds: {}", layer));
        return;
    }
    Names()[layer] = std::move(name);
}

bool LayerMask::Includes(int mask, int layer) {
    // The range test comes first because shifting by a negative count, or by 32 or more, is
    // undefined.
    return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

}  // namespace engine
