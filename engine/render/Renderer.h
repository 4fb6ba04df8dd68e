#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"

namespace engine {

// What draws an object: its materials, one per slot (this renderer's own copies), and an
// optional block of property overrides drawn on top of them.
class Renderer : public Component {
public:
    std::vector<Material> materials;

    // The material in `slot`, or null when the renderer has no such slot.
    Material* GetMaterial(int slot);

    // Copies `block` as this renderer's overrides (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { overrides = block; }
    // Copies the overrides into `block` (empty when none are set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = overrides; }
    bool HasPropertyBlock() const { return !overrides.isEmpty(); }
    // The overrides of material `slot` alone, drawn over the renderer's own (a slot the renderer
    // lacks is kept all the same, as the original engine did).
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot);
    void GetPropertyBlock(MaterialPropertyBlock& block, int slot) const;

    // The texture drawn for `propertyName`: the override when one is set, else the first material's.
    Texture GetShownTexture(std::string_view propertyName) const;
    // The texture drawn for `propertyName` on material `slot`: its own override, the renderer's,
    // or the material's.
    Texture GetShownTexture(std::string_view propertyName, int slot) const;

private:
    MaterialPropertyBlock overrides;
    std::vector<MaterialPropertyBlock> slotOverrides;  // by material slot
};

// A renderer of a static mesh (faces, props).
class MeshRenderer : public Renderer {};

}  // namespace engine
