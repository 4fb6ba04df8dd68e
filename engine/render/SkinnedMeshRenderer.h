#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer of a deformable body mesh with blend shapes (morph targets), each with a weight
// from 0 upward (100 is the full shape).
class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;                          // the mesh shown, by name
    std::vector<std::string> blendShapeNames;  // the mesh's blend shapes, by index

    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // Index of the blend shape called `name`, or -1.
    int GetBlendShapeIndex(const std::string& name) const;
    // A bad index logs an error and changes nothing (reads as 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

private:
    bool CheckIndex(int index) const;

    std::vector<float> weights;  // grows to the shape count on first write
};

}  // namespace engine
