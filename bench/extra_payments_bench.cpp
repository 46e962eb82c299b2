// The loan with extra payments: the 30-year schedule with monthly, yearly and one-off
// extras (the schedule with its comparison, and the list's lines), and the CSV of the longest
// loan allowed (32,767 payments).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "amortization/extra_payments.h"
#include "amortization/extra_schedule_lines.h"

namespace zentavo {
namespace {

ExtraPaymentLoan ThirtyYearsWithExtras() {
    ExtraPaymentLoan loan;
    loan.Amount = 300000;
    loan.YearlyRate = 6.5;
    loan.Months = 360;
    loan.ExtraMonthly = 1;  // small, so the schedule keeps nearly all of its 360 payments
    loan.ExtraYearly = 100;
    loan.ExtraMonth = 12;
    loan.OneOffs = {{12, 50}, {120, 75}};
    loan.FirstPayment = DateParts{1, 1, 2027};
    return loan;
}

// What the screen works out after every field: the schedule and the comparison with the
// same loan without extras.
void BM_ExtraSchedule360(benchmark::State& state) {
    const ExtraPaymentLoan loan = ThirtyYearsWithExtras();
    size_t rows = 0;
    for (auto _ : state) {
        const ExtraScheduleResult result = ComputeExtraSchedule(loan);
        const ExtraPaymentSummary summary = SummarizeExtraSchedule(loan, result.Schedule);
        benchmark::DoNotOptimize(summary.InterestSaved);
        rows = result.Schedule.Rows.size();
    }
    state.counters["Payments"] = static_cast<double>(rows);
}

// What opening the list adds: its lines, subtotals included.
void BM_ExtraLines360(benchmark::State& state) {
    const ExtraScheduleResult result = ComputeExtraSchedule(ThirtyYearsWithExtras());
    for (auto _ : state) {
        std::vector<std::string> lines = ExtraScheduleLines(result.Schedule, true);
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_ExtraCsvLongest(benchmark::State& state) {
    ExtraPaymentLoan loan;
    loan.Amount = 327670000;
    loan.YearlyRate = 0.01;
    loan.Months = MaxLoanPayments;
    loan.FirstPayment = DateParts{1, 1, 2027};
    const ExtraScheduleResult result = ComputeExtraSchedule(loan);
    if (result.Schedule.Rows.size() != static_cast<size_t>(MaxLoanPayments)) {
        state.SkipWithError("the loan did not run to its last payment");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string csv = ExtraScheduleCsv(result.Schedule, CsvDates::Iso);
        benchmark::DoNotOptimize(csv.data());
        bytes = csv.size();
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_ExtraSchedule360)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtraLines360)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtraCsvLongest)->Unit(benchmark::kMillisecond);

}  // namespace zentavo

BENCHMARK_MAIN();
