// Time of each solver a finance screen runs whenever a field is left: IRR and XIRR of 100
// flows, the TVM rate of a 30-year loan, and a 10-year bond's yield from its price.
#include <benchmark/benchmark.h>

#include <vector>

#include "finance/bonds.h"
#include "finance/cash_flows.h"
#include "finance/dated_flows.h"
#include "finance/tvm.h"
#include "format/dates.h"

namespace zentavo {
namespace {

template <typename Solve>
void Run(benchmark::State& state, Solve solve) {
    for (auto _ : state) {
        const FinanceAnswer answer = solve();
        if (!answer.Ok()) {
            state.SkipWithError("no answer");
            return;
        }
        benchmark::DoNotOptimize(answer.Value);
    }
}

// An outlay and 99 uneven returns, each row once.
void BM_Irr100Flows(benchmark::State& state) {
    std::vector<CashFlow> flows = {{-100000, 1}};
    for (int i = 1; i < 100; ++i) {
        flows.push_back({1500.0 + 37 * (i % 11), 1});
    }
    Run(state, [&] { return InternalRateOfReturn(flows, 0.1); });
}

// The same amounts a month apart from 2020-01-15.
void BM_Xirr100Flows(benchmark::State& state) {
    std::vector<DatedFlow> flows;
    for (int i = 0; i < 100; ++i) {
        const double amount = i == 0 ? -100000 : 1500.0 + 37 * (i % 11);
        flows.push_back({ToDayNumber(1 + i % 12, 15, 2020 + i / 12), amount});
    }
    Run(state, [&] { return DatedInternalRateOfReturn(flows, 0.1); });
}

void BM_TvmRate(benchmark::State& state) {
    const TvmValues loan{360, 0, 200000, -1199.10, 0, false};
    Run(state, [&] { return SolveRate(loan, 0.1); });
}

void BM_BondYield(benchmark::State& state) {
    const Bond bond{ToDayNumber(2, 15, 2008), ToDayNumber(11, 15, 2017), 0.0575, 100, 2, 0};
    Run(state, [&] { return BondYield(bond, 95.04287); });
}

}  // namespace

BENCHMARK(BM_Irr100Flows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xirr100Flows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TvmRate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BondYield)->Unit(benchmark::kMicrosecond);

}  // namespace zentavo

BENCHMARK_MAIN();
