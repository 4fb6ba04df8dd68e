#pragma once
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLerp.h"

namespace engine {

// A tween of one value from its start (read from the getter when the tween first plays, or given)
// to its end, written through the setter. The ends themselves are written exactly.
template <class T>
class ValueTween final : public TweenCore {
public:
    std::function<T()> getter;  // empty when the start is given
    std::function<void(T)> setter;
    T start{};
    T end{};

    // New ends; the tween goes back to its start without pausing.
    void ChangeValues(const T& from, const T& to) {
        start = from;
        end = to;
        started = true;
        elapsed = 0;
        complete = false;
    }

    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }

protected:
    void Startup() override {
        if (getter) start = getter();
    }
    void Seek(std::int64_t, double fraction, bool) override {
        const float eased = Easing::Evaluate(ease, static_cast<float>(fraction), overshootOrAmplitude, period);
        if (eased == 0.0f) {
            setter(start);
        } else if (eased == 1.0f) {
            setter(end);
        } else {
            setter(TweenLerp<T>::Lerp(start, end, eased));
        }
    }
    void ResetValues() override { setter(start); }
};

}  // namespace engine
