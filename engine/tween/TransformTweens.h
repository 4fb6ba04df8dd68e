#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// How a rotation tween turns toward Euler angles.
enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // each Euler angle straight from its current value, whole turns included
};

// Tweens of a transform, tied to it (Tweens::Kill(transform) stops them; they stop when it is
// destroyed). A null transform logs an error and gives an empty handle.
class TransformTweens {
public:
    static Tween DOMove(Transform* transform, const Vector3& endValue, float duration);  // world position
    static Tween DOLocalMove(Transform* transform, const Vector3& endValue, float duration);
    static Tween DOScale(Transform* transform, const Vector3& endValue, float duration);  // local scale
    static Tween DOScale(Transform* transform, float endValue, float duration);
    static Tween DORotate(Transform* transform, const Vector3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration,
                               RotateMode mode = RotateMode::Fast);
    // Shakes the local scale toward `punch` and back: `vibrato` swings per second, each
    // `elasticity` (0 to 1) times the previous one and decaying; it ends at the scale it began at.
    static Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
    // Moves the world position along straight lines through `waypoints` at constant speed.
    static Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration);
};

}  // namespace engine
