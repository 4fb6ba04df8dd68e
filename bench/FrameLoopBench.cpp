// Cost of one engine frame with 1,000 components and 100 routines waiting on scaled time,
// and the heap allocations a steady-state frame makes (there should be none).
#include <benchmark/benchmark.h>

#include "bench/SteadyFrames.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class EmptyUpdate : public engine::Component {
public:
    void Update() override {}
};

class Waiter : public engine::Component {
public:
    void Start() override { StartCoroutine(Loop()); }

private:
    engine::Routine Loop() {
        for (;;) co_await engine::Wait(0.5f);
    }
};

void BM_Frame(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Empty")->AddComponent<EmptyUpdate>();
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    bench::MeasureSteadyFrames(state, runtime);
}
BENCHMARK(BM_Frame);

}  // namespace

BENCHMARK_MAIN();
