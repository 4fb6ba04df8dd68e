/*
 * Turns a normalised time into an eased fraction through one switch, with helpers for the bounce,
 * elastic, back and power families. Evaluate settles both ends before the switch, so rounding
 * inside a curve cannot shift the start or the end of a tween. In between, Back and Elastic curves
 * may leave the range 0 to 1, so callers must not rely on a bounded result.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kHalfPi = 0.5f * kPi;

// Four arcs of one parabola. As 7.5625 is 2.75 squared, each arc meets 1 at its edges: the second
// is centred on 1.5 / 2.75, dips to 0.75 and is back at 0.25 + 0.75 = 1 when t reaches 2 / 2.75.
float BounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

// The phase shift of an elastic curve; an amplitude below 1 is raised to 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is changed in the caller too, which multiplies by it afterwards. Below 1 the
    // sine could not reach the end value, and asin would get an argument above 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Chosen so that amplitude * sin(shift * kTwoPi / period) is 1, which makes the curves land on
    // their end value. An amplitude of 2 gives asin(0.5), a twelfth of a turn, so the shift is
    // period / 12.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float ElasticIn(float t, float a, float p) {
    if (p == 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float ElasticOut(float t, float a, float p) {
    if (p == 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// Time is stretched to -1..1 and each half drawn at half height. Both formulas give 0.5 at the
// middle, so the halves join without a jump.
float ElasticInOut(float t, float a, float p) {
    if (p == 0.0f) p = 0.3f * 1.5f;
    const float s = ElasticShift(a, p);
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

float BackInOut(float t, float s) {
    // Halving the height of each half would halve the overshoot as well. The larger factor makes
    // up for it: with 1.70158 the dip stays at about 0.1.
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Power curves: in = t^n, out mirrored, in-out joined at the middle.
float PowerIn(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float PowerOut(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
// With n = 2, a t of 0.25 gives 0.5 * 0.25 = 0.125 and 0.75 gives 0.5 * 0.75 + 0.5 = 0.875.
float PowerInOut(float t, int n) {
    return t < 0.5f ? 0.5f * PowerIn(2.0f * t, n) : 0.5f * PowerOut(2.0f * t - 1.0f, n) + 0.5f;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // One parameter serves both families, so an Elastic curve called with the default gets an
    // amplitude of 1.70158, not 1.
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart: return PowerInOut(t, 4);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        // Tends to 2^-10, about 0.001, near the start rather than to 0; the early return above
        // supplies the exact 0.
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f))
                            : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: return ElasticIn(t, s, period);
        case Ease::OutElastic: return ElasticOut(t, s, period);
        case Ease::InOutElastic: return ElasticInOut(t, s, period);
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        // u runs from -1 to 0. With s = 1.70158, t = 0.5 already gives about 1.088, past the end,
        // before the curve settles back to 1.
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: return BackInOut(t, s);
        case Ease::InBounce: return BounceIn(t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * BounceIn(2.0f * t) : 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that is none of the enumerators; it is treated as Linear.
    return t;
}

}  // namespace engine
