#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;

// Making tweens. They belong to the running engine's TweenManager, so a new Runtime starts with none.
class Tweens {
public:
    // Starts the tween module; it otherwise starts with the first tween.
    static void Init();
    // Room for this many tweens and sequences at once, so that making them does not regrow the
    // list; more still fit.
    static void SetTweensCapacity(int tweens, int sequences);

    // Tweens whatever `getter` reads to `endValue` in `duration` seconds through `setter`. Call
    // SetTarget when the setter touches a scene object, so that the tween dies with it.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                    const T& endValue, float duration);
    // Counts from `from` to `to` in `duration` seconds, handing each step's value to `onValue`
    // (an int counter rounds to the nearest integer).
    template <class T>
    static Tween Counter(const T& from, const T& to, float duration, std::type_identity_t<std::function<void(T)>> onValue);
    static Sequence NewSequence();

    // Kills every tween and sequence tied to `target` (SetTarget; the transform shortcuts tie
    // theirs to the transform), first completing them when asked. Returns how many.
    static int Kill(const Object* target, bool complete = false);

    // Starts a tween of another kind (a TweenCore subclass with its duration set).
    static Tween Add(std::shared_ptr<TweenCore> tween);
};

template <class T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                 const T& endValue, float duration) {
    auto core = std::make_shared<ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = endValue;
    core->duration = duration > 0 ? duration : 0;
    return Add(std::move(core));
}

template <class T>
Tween Tweens::Counter(const T& from, const T& to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    auto core = std::make_shared<ValueTween<T>>();
    core->setter = std::move(onValue);
    core->start = from;
    core->end = to;
    core->duration = duration > 0 ? duration : 0;
    return Add(std::move(core));
}

}  // namespace engine
