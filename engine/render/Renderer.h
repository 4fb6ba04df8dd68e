#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// What draws an object: its materials, one per slot (this renderer's own copies).
class Renderer : public Component {
public:
    std::vector<Material> materials;

    // The material in `slot`, or null when the renderer has no such slot.
    Material* GetMaterial(int slot);
};

}  // namespace engine
