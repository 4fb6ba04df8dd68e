#pragma once

namespace engine {

// The classic easing curves. OutQuad is the default of every value tween; sequences default to Linear.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Evaluates easing curves on a normalised time.
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // The eased fraction at `t` in [0, 1]: exactly 0 at 0 and 1 at 1. `overshootOrAmplitude` is the
    // Back overshoot or the Elastic amplitude; `period` is the Elastic period (0 picks the usual one).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
};

}  // namespace engine
