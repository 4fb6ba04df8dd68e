#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits (layer n is bit n), and the project's table of layer names.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    static constexpr int kLayerCount = 32;

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // The layer of a name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when it has none.
    static std::string LayerToName(int layer);
    // Names (or, with "", unnames) a layer. Out of range is an error and changes nothing.
    static void SetLayerName(int layer, std::string name);
    // True when `layer` is one of the mask's layers.
    static bool Includes(int mask, int layer);
};

}  // namespace engine
