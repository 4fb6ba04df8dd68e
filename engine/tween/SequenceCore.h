#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of nested tweens and callbacks. Its duration is the end of its last item; it is
// built before it first plays or is nested, and drives its items from its own play head.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    ~SequenceCore() override;

    // Adds a tween starting at `at` seconds; false (with a warning) when it cannot be taken.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendInterval(double seconds);
    double lastInsert = 0;  // where Join places the next tween

    void Abandon() override;
    void Release() override;

protected:
    void Startup() override {}
    void Seek(std::int64_t loop, double fraction, bool fire) override;
    void ResetValues() override;
    void KillNested() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };

    bool CanChange() const;
    // Moves the play head from where it is to `to` (-1 for before the start).
    void Move(double to, bool fire);

    std::vector<Item> items;
    std::int64_t headLoop = -1;
    double head = -1;
};

}  // namespace engine
