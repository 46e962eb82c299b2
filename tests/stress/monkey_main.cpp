// The long monkey run: zentavo_monkey [events] [seed] [seeds]. Runs `seeds` runs from
// `seed` on, each of `events` input items, in the current directory, and prints the figures.
// Exit status 1 on the first failed check, with the seed, the recent actions and the screen.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "stress/monkey.h"

int main(int argc, char** argv) {
    using zentavo::testing::MonkeyOptions;
    using zentavo::testing::MonkeyReport;
    const long long events = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const unsigned long long firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const int seeds = argc > 3 ? std::atoi(argv[3]) : 1;
    MonkeyReport total;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < seeds; ++i) {
        MonkeyOptions options;
        options.Seed = firstSeed + static_cast<unsigned long long>(i);
        options.Events = events;
        options.ReportEvery = 100000;
        // Every fourth run is a terminal without a mouse that still sends mouse reports.
        options.NoMouse = options.Seed % 4 == 0;
        const MonkeyReport report = zentavo::testing::RunMonkey(options);
        if (!report.Failure.empty()) {
            std::printf("FAIL: %s\n", report.Failure.c_str());
            return 1;
        }
        total.Events += report.Events;
        total.Actions += report.Actions;
        total.Episodes += report.Episodes;
        total.EscRuns += report.EscRuns;
        total.Restarts += report.Restarts;
        total.ToolKeysInScreens += report.ToolKeysInScreens;
        total.Saves += report.Saves;
        total.KeysWhileHeld += report.KeysWhileHeld;
        total.RawReports += report.RawReports;
        total.MaxPolls = std::max(total.MaxPolls, report.MaxPolls);
        total.MaxEscapes = std::max(total.MaxEscapes, report.MaxEscapes);
        for (const auto& [entry, count] : report.Opened) {
            total.Opened[entry] += count;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("events %lld (actions %lld) in %.1f s, %.0f events/s\n", total.Events,
                total.Actions, seconds, static_cast<double>(total.Events) / seconds);
    std::printf(
        "episodes %lld, Esc runs back to the menu %lld (most Esc keys in one %d), "
        "exits confirmed %lld\n",
        total.Episodes, total.EscRuns, total.MaxEscapes, total.Restarts);
    std::printf(
        "most polls between two waits %lld; tool keys (F1-F6, Alt-F) in screens %lld; "
        "schedules saved %lld\n",
        total.MaxPolls, total.ToolKeysInScreens, total.Saves);
    std::printf("keys typed with a button down %lld; raw mouse reports %lld\n", total.KeysWhileHeld,
                total.RawReports);
    std::printf("entries opened:");
    for (const auto& [entry, count] : total.Opened) {
        std::printf(" %zu:%lld", entry, count);
    }
    std::printf("\nall checks held\n");
    return 0;
}
