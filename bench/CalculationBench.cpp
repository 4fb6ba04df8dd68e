#include <benchmark/benchmark.h>

#include <string>

#include "framework/Calculation.h"

namespace {

// 30-digit operands that differ only in the last digit, so the comparison reads every digit.
const std::string kA = "987654321098765432109876543219";
const std::string kB = "987654321098765432109876543210";

void BM_Addition(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::Calculation::Addition(kA, kB));
}
BENCHMARK(BM_Addition);

void BM_Subtraction(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::Calculation::Subtraction(kA, kB));
}
BENCHMARK(BM_Subtraction);

void BM_Multiply(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::Calculation::Multiply(kA, kB));
}
BENCHMARK(BM_Multiply);

void BM_MultiplyDecimal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::Calculation::MultiplyDecimal(kA, "1.25"));
}
BENCHMARK(BM_MultiplyDecimal);

void BM_IsCompareNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::Calculation::IsCompareNumber(kA, kB));
}
BENCHMARK(BM_IsCompareNumber);

// A 30-digit value takes the fixed-text branch; 12 digits take the "B" branch.
void BM_FormatValue(benchmark::State& state) {
    const std::string value = kA.substr(0, static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(game::Calculation::FormatValue(value));
}
BENCHMARK(BM_FormatValue)->Arg(12)->Arg(30);

}  // namespace

BENCHMARK_MAIN();
