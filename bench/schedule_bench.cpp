// Time to compute the table and build every line, for a 30-year monthly loan and for the
// longest plan the solver lets through. Peak memory is reported as the process's high-water
// resident size after the runs (counter PeakRssMiB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

#include "amortization/amortization_solver.h"
#include "amortization/schedule.h"
#include "amortization/schedule_lines.h"

namespace zentavo {
namespace {

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunSchedule(benchmark::State& state, AmortizationValues values) {
    if (SolveUnknown(values) != SolveOutcome::Solved) {
        state.SkipWithError("plan refused");
        return;
    }
    const int payments = static_cast<int>(values.Payments);
    for (auto _ : state) {
        const std::optional<ScheduleTable> table =
            ComputeSchedule(values.Principal, values.Rate, payments, values.Payment);
        std::vector<std::string> lines = BuildScheduleText(*table).Lines;
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["Periods"] = payments;
    state.counters["PeakRssMiB"] = PeakResidentMiB();
}

// 200000 at 6 % a year over 360 months, payment solved.
void BM_Schedule360(benchmark::State& state) {
    RunSchedule(state, ReadAmortizationValues("200000", "6", "360", "M", ""));
}

// 0.12 % a year with a payment a hair above the interest: the plan runs to the limit.
void BM_ScheduleLongest(benchmark::State& state) {
    AmortizationValues values = ReadAmortizationValues("10000", "0.12", "", "M", "1.03925");
    RunSchedule(state, values);
}

}  // namespace

BENCHMARK(BM_Schedule360)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleLongest)->Unit(benchmark::kMillisecond);

}  // namespace zentavo

BENCHMARK_MAIN();
