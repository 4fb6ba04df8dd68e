#include "engine/render/Renderer.h"

#include <cstddef>

namespace engine {

Material* Renderer::GetMaterial(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= materials.size()) return nullptr;
    return &materials[static_cast<std::size_t>(slot)];
}

}  // namespace engine
