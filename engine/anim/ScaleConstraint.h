#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

// One source of a constraint: a transform and how much it counts.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// Keeps its object's world scale at the weighted world scale of its sources (times
// `scaleOffset`), whatever its parents' scale does. Sources with less than full weight in total
// blend toward `scaleAtRest`; sources that are gone count as weight 0. Applied after Update
// (LateUpdate) while `constraintActive` and enabled, or at once through Evaluate.
class ScaleConstraint : public Component {
public:
    bool constraintActive = false;
    float weight = 1.0f;                      // how much the constraint replaces the object's own scale
    Vector3 scaleAtRest = Vector3::one();     // the world scale with no source weight
    Vector3 scaleOffset = Vector3::one();

    int AddSource(const ConstraintSource& source);  // returns the source's index
    int sourceCount() const { return static_cast<int>(sources.size()); }
    ConstraintSource GetSource(int index) const;  // an empty source for a bad index

    void Evaluate();
    void LateUpdate() override;

private:
    std::vector<ConstraintSource> sources;
};

}  // namespace engine
