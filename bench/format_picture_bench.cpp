// A two-decimal amount through NumberText and FormatPicture, beside a plain std::to_chars
// two-decimal conversion of the same values as the baseline.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "format/number_picture.h"
#include "format/number_text.h"

namespace {

// A fixed seed of 42 gives every run and all three benchmarks the same 1024 amounts, spread evenly
// between 0 and 999999.99.
std::vector<double> Amounts() {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> amount(0.0, 999999.99);
    std::vector<double> values(1024);
    for (double& value : values) value = amount(random);
    return values;
}

// Times NumberText followed by FormatPicture on a floating-dollar picture; taking away
// BM_NumberText's time leaves the cost of the picture step alone.
void BM_FormatPicture(benchmark::State& state) {
    const std::vector<double> values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string field = zentavo::FormatPicture(zentavo::NumberText(values[i]), "$$###,###.##");
        benchmark::DoNotOptimize(field);
        // Steps through the 1024 values and wraps back to the first after the last, so each value
        // is formatted in turn.
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_FormatPicture);

// The share of the first step alone.
void BM_NumberText(benchmark::State& state) {
    const std::vector<double> values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = zentavo::NumberText(values[i]);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_NumberText);

void BM_ToCharsBaseline(benchmark::State& state) {
    const std::vector<double> values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        // 32 bytes is ample, since the largest amount, 999999.99, takes 9 characters.
        char buffer[32];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, values[i], std::chars_format::fixed, 2);
        // Ends with a std::string, as the other two benchmarks do, so the baseline is compared on
        // the same result type.
        std::string field(buffer, result.ptr);
        benchmark::DoNotOptimize(field);
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_ToCharsBaseline);

}  // namespace

BENCHMARK_MAIN();
