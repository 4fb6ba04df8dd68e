#pragma once
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Runtime.h"

namespace bench {

// Runs 120 warm-up frames (every component started, every routine waiting), then times one
// frame per benchmark iteration and reports the heap allocations per frame.
inline void MeasureSteadyFrames(benchmark::State& state, engine::Runtime& runtime) {
    constexpr double kFrame = 1.0 / 60.0;
    runtime.RunFrames(120, kFrame);
    long before = Allocations();
    long frames = 0;
    for (auto _ : state) {
        runtime.Step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(Allocations() - before) / double(frames ? frames : 1);
}

}  // namespace bench
