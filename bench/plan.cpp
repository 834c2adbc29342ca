// The planner's searches, timed with Google Benchmark on random setups (a fixed seed), beside
// EvaluateSetup for scale. Built on demand where Google Benchmark is installed:
//   cmake --build --preset release --target plan_bench && build/release/plan_bench
#include "plan/plan.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "setups.h"

namespace {

using namespace duelcalc;

const std::vector<DuelSetup>& Setups() {
  static const std::vector<DuelSetup> setups = [] {
    std::mt19937 random(1000000);
    std::vector<DuelSetup> drawn;
    for (int i = 0; i < 1000; ++i) drawn.push_back(RandomSetup(random));
    return drawn;
  }();
  return setups;
}

template <class Each>
void OverSetups(benchmark::State& state, Each each) {
  const std::vector<DuelSetup>& setups = Setups();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(each(setups[i]));
    i = (i + 1) % setups.size();
  }
}

void BM_EvaluateSetup(benchmark::State& state) {
  OverSetups(state, [](const DuelSetup& setup) { return EvaluateSetup(setup); });
}
void BM_FindBestSet(benchmark::State& state) {
  OverSetups(state, [](const DuelSetup& setup) { return FindBestSet(setup); });
}
void BM_FindStrongestAnswer(benchmark::State& state) {
  OverSetups(state, [](const DuelSetup& setup) { return FindStrongestAnswer(setup); });
}
void BM_DistancesToBands(benchmark::State& state) {
  OverSetups(state, [](const DuelSetup& setup) {
    const Evaluation now = *EvaluateSetup(setup);
    return DistancesToBands(now.Yres, now.Eres);
  });
}
// What the page works out after a change: every option of both sides' nine lists, the best set,
// the strongest answer and the distances.
void BM_PageChange(benchmark::State& state) {
  OverSetups(state, [](const DuelSetup& setup) {
    double sum = 0;
    for (Side side : kSides) {
      for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
        const SetupField& f = kSetupOrder[field];
        for (int n = f.lowest(); n <= f.highest(); ++n) {
          DuelSetup option = setup;
          f.In(option[side]) = static_cast<std::int16_t>(n);
          sum += EvaluateSetup(option)->probability();
        }
      }
    }
    const Evaluation now = *EvaluateSetup(setup);
    sum += FindBestSet(setup)->changes + FindStrongestAnswer(setup)->changes;
    const BandDistances distances = DistancesToBands(now.Yres, now.Eres);
    return sum + (distances.rise ? distances.rise->probability : 0);
  });
}

// The page's whole change as the core answers it: PlanFor, with the way up, the safest set and
// the values that would help.
void BM_PlanFor(benchmark::State& state) {
  OverSetups(state, [](const DuelSetup& setup) { return PlanFor(setup); });
}
#ifndef DUELCALC_BENCH_BEFORE_SAFEST
void BM_FindSafestSet(benchmark::State& state) {
  OverSetups(state, [](const DuelSetup& setup) { return FindSafestSet(setup); });
}
BENCHMARK(BM_FindSafestSet)->Unit(benchmark::kMicrosecond);
#endif

BENCHMARK(BM_EvaluateSetup);
BENCHMARK(BM_FindBestSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindStrongestAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DistancesToBands);
BENCHMARK(BM_PageChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanFor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
