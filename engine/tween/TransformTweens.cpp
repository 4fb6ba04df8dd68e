/*
 * Builds tweens that read and write a transform through a getter and a setter. After refusing a
 * null transform, a factory makes either a value tween with Tweens::To or a WaypointTween filled
 * with points, and passes it through Tied, which sets the transform as its target. The lambdas
 * hold a raw pointer, so a new factory must do the same: the tie is what ends the tween when the
 * transform is destroyed.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaypointTween.h"

namespace engine {

namespace {
bool Missing(const Transform* transform, const char* what) {
    if (transform) return false;
    Debug::LogError(fmt::format("{}: the transform is null", what));
    return true;
}

Tween Tied(Tween tween, Transform* transform) {
    tween.SetTarget(transform);
    return tween;
}

// The mode picks the type that is interpolated. As Euler angles, going from 0 to 720 degrees makes
// two full turns; as a quaternion, 720 degrees is the same rotation as 0, so nothing would move.
Tween Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode, bool local) {
    if (mode == RotateMode::FastBeyond360) {
        auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
        auto set = [t, local](Vector3 v) {
            if (local) {
                t->SetLocalEulerAngles(v);
            } else {
                t->SetEulerAngles(v);
            }
        };
        return Tied(Tweens::To<Vector3>(get, set, euler, duration), t);
    }
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](Quaternion q) {
        if (local) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    };
    return Tied(Tweens::To<Quaternion>(get, set, Quaternion::Euler(euler), duration), t);
}

Tween Waypoints(Transform* t, std::shared_ptr<WaypointTween> core, float duration) {
    // A negative duration counts as 0.
    core->duration = std::max(duration, 0.0f);
    return Tied(Tweens::Add(std::move(core)), t);
}
}  // namespace

// The end is a world position, so it stays put even when a parent moves; DOLocalMove's end moves
// along with the parent.
Tween TransformTweens::DOMove(Transform* t, const Vector3& endValue, float duration) {
    if (Missing(t, "DOMove")) return {};
    return Tied(Tweens::To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue, duration), t);
}

Tween TransformTweens::DOLocalMove(Transform* t, const Vector3& endValue, float duration) {
    if (Missing(t, "DOLocalMove")) return {};
    return Tied(Tweens::To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue,
                                    duration),
                t);
}

Tween TransformTweens::DOScale(Transform* t, const Vector3& endValue, float duration) {
    if (Missing(t, "DOScale")) return {};
    return Tied(Tweens::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration), t);
}

Tween TransformTweens::DOScale(Transform* t, float endValue, float duration) {
    // The null check is left to the overload, which logs under the same name.
    return DOScale(t, Vector3(endValue, endValue, endValue), duration);
}

Tween TransformTweens::DORotate(Transform* t, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    if (Missing(t, "DORotate")) return {};
    return Rotate(t, eulerDegrees, duration, mode, false);
}

Tween TransformTweens::DOLocalRotate(Transform* t, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    if (Missing(t, "DOLocalRotate")) return {};
    return Rotate(t, eulerDegrees, duration, mode, true);
}

Tween TransformTweens::DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (Missing(t, "DOPunchScale")) return {};
    // Above 1, later swings could outgrow the decay; below 0, they would change sign.
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // Swings of growing length that sum to the duration, alternating in sign and decaying in
    // strength, ending back at the start.
    const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * duration), 2);
    float strength = punch.magnitude();
    const float decay = strength / static_cast<float>(swings);
    // The sum 1 + 2 + ... + swings. With a vibrato of 10 over 0.5 seconds there are 5 swings and
    // the total is 15, so they end at 1/15, 3/15, 6/15, 10/15 and 1 of the duration.
    const double total = swings * (swings + 1) / 2.0;
    auto core = std::make_shared<WaypointTween>();
    core->getter = [t] { return t->localScale(); };
    core->setter = [t](Vector3 v) { t->SetLocalScale(v); };
    // The points are offsets from the starting scale, not scales, so the zero offset of the last
    // swing leads back to the start.
    core->relative = true;
    core->easeEachSegment = true;
    double reached = 0;
    for (int i = 0; i < swings; ++i) {
        Vector3 offset = Vector3::zero();
        if (i == 0) {
            // The first swing takes the whole punch, whatever the elasticity.
            offset = punch;
        } else if (i < swings - 1) {
            // For a punch of length 1 in 5 swings the decay is 0.2, giving 1, -0.8, 0.6, -0.4 and
            // 0. An elasticity of 0.5 halves the middle three to -0.4, 0.3 and -0.2; it scales
            // each swing once and does not build up.
            offset = punch.normalized() * std::min(punch.magnitude(), strength * elasticity) * (i % 2 == 1 ? -1.0f : 1.0f);
        }
        if (i < swings - 1) strength -= decay;
        reached += i + 1;
        core->points.push_back(offset);
        core->ends.push_back(i == swings - 1 ? 1.0 : reached / total);
    }
    return Waypoints(t, std::move(core), duration);
}

Tween TransformTweens::DOPath(Transform* t, std::vector<Vector3> waypoints, float duration) {
    if (Missing(t, "DOPath")) return {};
    auto core = std::make_shared<WaypointTween>();
    core->getter = [t] { return t->position(); };
    core->setter = [t](Vector3 v) { t->SetPosition(v); };
    core->points = std::move(waypoints);
    // Unlike DOPunchScale, this sets no ends, so the timing of the segments is left to
    // WaypointTween.
    return Waypoints(t, std::move(core), duration);
}

}  // namespace engine
