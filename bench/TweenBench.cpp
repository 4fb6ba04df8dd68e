// Cost of updating 200 running tweens (moves, scales, rotations, value tweens and sequences, all
// looping), and the heap allocations a steady-state frame makes (there should be none).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::TransformTweens;
using engine::Tweens;
using engine::Vector3;

// 200 endless tweens on 160 objects: 40 each of move, scale, rotation, float value, and
// 40 looping sequences of two steps.
void StartTweens(std::vector<float>& values) {
    Tweens::SetTweensCapacity(200, 125);
    for (int i = 0; i < 40; ++i) {
        engine::Transform* a = engine::GameObject::Create("mover")->transform();
        engine::Transform* b = engine::GameObject::Create("scaler")->transform();
        engine::Transform* c = engine::GameObject::Create("spinner")->transform();
        engine::Transform* d = engine::GameObject::Create("stepper")->transform();
        TransformTweens::DOMove(a, {float(i), 2, 3}, 1.5f).SetLoops(-1, engine::LoopType::Yoyo);
        TransformTweens::DOScale(b, 1.2f, 1).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        TransformTweens::DOLocalRotate(c, {0, 0, 90}, 2).SetEase(engine::Ease::InOutCubic).SetLoops(-1);
        float& value = values[static_cast<std::size_t>(i)];
        Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.7f)
            .SetEase(engine::Ease::OutQuint)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
        engine::Sequence steps = Tweens::NewSequence();
        steps.Append(TransformTweens::DOScale(d, Vector3(1.1f, 0.9f, 1), 0.2f))
            .AppendInterval(0.1f)
            .Append(TransformTweens::DOLocalMove(d, {0, 15, 0}, 0.5f))
            .SetLoops(-1);
    }
}

// The tween pass alone, as the runtime calls it once a frame.
void BM_TweenPass(benchmark::State& state) {
    engine::Runtime runtime;
    std::vector<float> values(40, 0.0f);
    StartTweens(values);
    runtime.RunFrames(120, 1.0 / 60.0);
    auto& manager = runtime.Module<engine::TweenManager>();

    long before = bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        manager.OnAfterRoutines();
        ++frames;
    }
    const long made = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = double(made) / double(frames);
    state.counters["tweens"] = double(manager.ActiveCount());
}
BENCHMARK(BM_TweenPass);

// A whole engine frame with those tweens running.
void BM_FrameWithTweens(benchmark::State& state) {
    engine::Runtime runtime;
    std::vector<float> values(40, 0.0f);
    StartTweens(values);
    bench::MeasureSteadyFrames(state, runtime);
}
BENCHMARK(BM_FrameWithTweens);

}  // namespace

BENCHMARK_MAIN();
