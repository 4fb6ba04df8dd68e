/*
 * Averages the sources' world scales by weight, converts the result to a local scale under the
 * parent and moves the object's scale toward it.
 */
#include "engine/anim/ScaleConstraint.h"

#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// A divisor near zero leaves the value undivided, so a flattened parent axis gives no infinite
// scale.
float SafeDivide(float value, float by) { return std::fabs(by) < 1e-8f ? value : value / by; }

}  // namespace

int ScaleConstraint::AddSource(const ConstraintSource& source) {
    sources.push_back(source);
    return static_cast<int>(sources.size()) - 1;
}

ConstraintSource ScaleConstraint::GetSource(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sources.size()) return {};
    return sources[static_cast<std::size_t>(index)];
}

void ScaleConstraint::Evaluate() {
    Vector3 weighted = Vector3::zero();
    float total = 0.0f;
    for (const ConstraintSource& source : sources) {
        Transform* target = source.sourceTransform.get();
        if (!target || source.weight <= 0.0f) continue;
        weighted = weighted + target->lossyScale() * source.weight;
        total += source.weight;
    }
    if (total <= 0.0f) return;
    // Weights 1 and 3 on scales 2 and 4 give 14 / 4 = 3.5; a lone weight 0.25 on scale 3, resting
    // at 1, gives 0.75 + 0.75 = 1.5.
    Vector3 world = total >= 1.0f ? weighted * (1.0f / total) : weighted + scaleAtRest * (1.0f - total);
    world = Vector3::Scale(world, scaleOffset);

    Transform* own = transform();
    Vector3 parentScale = own->parent() ? own->parent()->lossyScale() : Vector3::one();
    Vector3 local{SafeDivide(world.x, parentScale.x), SafeDivide(world.y, parentScale.y),
                  SafeDivide(world.z, parentScale.z)};
    // The blend starts from the current local scale, so a partial weight closes part of the
    // remaining gap on each call.
    own->SetLocalScale(Vector3::Lerp(own->localScale(), local, Mathf::Clamp01(weight)));
}

void ScaleConstraint::LateUpdate() {
    if (constraintActive) Evaluate();
}

}  // namespace engine
