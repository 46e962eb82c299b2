#include "stress/monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/keys.h"
#include "shell/main_menu.h"
#include "shell/shell_state.h"
#include "tools/calculator/calculator.h"
#include "ui/save_rect.h"
#include "ui/session.h"
#include "ui/ui_context.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZENTAVO_MONKEY_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace zentavo::testing {

namespace {

// Thrown by the monkey's backend to stop the program once a check has failed.
struct MonkeyStop {};

constexpr std::string_view Question = "Do you want to Exit Zentavo ? Yes/No";
constexpr std::string_view StatusLine =
    "              F1 - Calculator   F2 - Calendar   F3 - Notepad   ESC - Exit       ";
// More than any screen needs to get back to the menu: the deepest stack is a tool over a
// list over an input screen.
constexpr int MaxEscapes = 12;
constexpr size_t LogLength = 40;
constexpr int AmortizationEntry = 2;

// Keys screens act on, by name; Esc is sent separately so episodes are not cut short.
constexpr std::string_view NamedKeys[] = {
    "Enter", "Tab",       "Shift-Tab",  "Backspace", "Up",       "Down",      "Left",
    "Right", "Home",      "End",        "PgUp",      "PgDn",     "Ins",       "Del",
    "Space", "Ctrl-Left", "Ctrl-Right", "Ctrl-Home", "Ctrl-End", "Ctrl-PgUp", "Ctrl-PgDn",
};
constexpr std::string_view FunctionKeys[] = {"F1", "F2", "F3", "F4", "F5",
                                             "F6", "F7", "F8", "F9", "F10"};
constexpr std::string_view NumberChars = "0123456789.-+*/=%$,";

enum class Phase { Open, Random, EscRun, CheckMenu };

class Monkey;
Monkey* active = nullptr;

// The headless backend with the monkey as its user: whenever the program waits and nothing
// is scripted, the monkey checks the screen and decides the next action.
class MonkeyPlatform : public HeadlessPlatform {
   public:
    explicit MonkeyPlatform(Monkey& monkey) : monkey_(monkey) {}
    void Present() override;
    void PlayNotes(std::span<const Note>) override {}
    PrintResult PrintBytes(int, std::string_view) override {
        return {};
    }
    long long Polls = 0;

   protected:
    void ReadInput(int timeoutMs) override;

   private:
    Monkey& monkey_;
};

class Monkey {
   public:
    explicit Monkey(const MonkeyOptions& options)
        : options_(options), random_(options.Seed), sys_(*this) {}

    MonkeyReport Run();
    // At every wait for input: checks, then scripts the next action when none is pending.
    void OnWait(bool scriptEmpty);
    void OnPoll();
    // Everything a reader needs to replay and locate a fault.
    std::string Context();
    void Fail(const std::string& what);

    std::mutex LogMutex;
    std::atomic<long long> Progress{0};
    std::atomic<bool> Finished{false};

   private:
    int Uniform(int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random_);
    }
    bool Chance(int percent) {
        return Uniform(1, 100) <= percent;
    }
    void Log(std::string entry);
    void CheckScreen();
    bool AtMainMenu() const;
    void Open();
    void RandomAction();
    void RawMouseReports();
    void EscStep();
    void CheckMenu();
    void Press(std::string_view name) {
        sys_.Press(name);
    }

    MonkeyOptions options_;
    std::mt19937_64 random_;
    MonkeyPlatform sys_;
    MonkeyReport report_;
    Phase phase_ = Phase::CheckMenu;
    int remaining_ = 0;
    int escapes_ = 0;
    int menuBlocks_ = -1;
    // The entry the last opening sequence should have opened (0 = none).
    int expected_ = 0;
    std::deque<std::string> log_;
    std::vector<int> deck_;
};

void MonkeyPlatform::Present() {
    monkey_.OnPoll();
}

void MonkeyPlatform::ReadInput(int timeoutMs) {
    if (timeoutMs == 0) {
        monkey_.OnPoll();
        HeadlessPlatform::ReadInput(0);
        return;
    }
    // Only called with nothing queued, so an empty script is ScriptDone().
    monkey_.OnWait(ScriptDone());
    Polls = 0;
    HeadlessPlatform::ReadInput(timeoutMs);
}

void Monkey::Log(std::string entry) {
    std::lock_guard lock(LogMutex);
    log_.push_back(std::to_string(report_.Events) + ": " + std::move(entry));
    if (log_.size() > LogLength) {
        log_.pop_front();
    }
}

std::string Monkey::Context() {
    std::string out = "seed " + std::to_string(options_.Seed) + ", event " +
                      std::to_string(report_.Events) + ", last menu entry " +
                      std::to_string(Shell().LastChoice);
    const int choice = Shell().LastChoice;
    if (choice >= 1 && choice <= MenuEntryCount()) {
        out += " (" + Shell().MenuItems[static_cast<size_t>(choice - 1)] + ")";
    }
    out += AtMainMenu() ? ", at the main menu" : ", in a screen";
    out += "\nrecent actions (oldest first):\n";
    {
        std::lock_guard lock(LogMutex);
        for (const std::string& entry : log_) {
            out += "  " + entry + "\n";
        }
    }
    out += "screen:\n" + sys_.Dump();
    return out;
}

void Monkey::Fail(const std::string& what) {
    if (report_.Failure.empty()) {
        report_.Failure = what + "\n" + Context();
    }
    throw MonkeyStop{};
}

void Monkey::OnPoll() {
    if (++sys_.Polls > options_.PollBound) {
        Fail("hang: " + std::to_string(sys_.Polls) + " polls and frames without waiting for input");
    }
    report_.MaxPolls = std::max(report_.MaxPolls, sys_.Polls);
}

bool Monkey::AtMainMenu() const {
    return sys_.RowText(25) == StatusLine && sys_.Text(6, 14, 12) == "Version 5.34" &&
           sys_.Text(10, 3, 1) == "█";
}

void Monkey::CheckScreen() {
    const CellScreen& screen = sys_.Screen();
    for (int row = 1; row <= ScreenRows; ++row) {
        for (int col = 1; col <= ScreenColumns; ++col) {
            if (screen.At(row, col).Char == 0) {
                Fail("a NUL character on the screen at row " + std::to_string(row) + ", column " +
                     std::to_string(col));
            }
        }
    }
    if (!sys_.CursorHidden() && !CellScreen::Contains(sys_.CursorRow(), sys_.CursorColumn())) {
        Fail("the visible cursor is off the screen at " + std::to_string(sys_.CursorRow()) + "," +
             std::to_string(sys_.CursorColumn()));
    }
}

void Monkey::OnWait(bool scriptEmpty) {
    Progress.fetch_add(1, std::memory_order_relaxed);
    CheckScreen();
    if (!scriptEmpty) {
        ++report_.Events;
        return;
    }
    if (report_.Events >= options_.Events) {
        return;  // the backend ends the run
    }
    if (options_.ReportEvery > 0 && report_.Actions > 0 &&
        report_.Actions % options_.ReportEvery == 0) {
        std::fprintf(stderr, "monkey: %lld events, %lld episodes\n", report_.Events,
                     report_.Episodes);
    }
    ++report_.Actions;
    switch (phase_) {
        case Phase::Open:
            Open();
            break;
        case Phase::Random:
            RandomAction();
            break;
        case Phase::EscRun:
            EscStep();
            break;
        case Phase::CheckMenu:
            CheckMenu();
            break;
    }
    ++report_.Events;
}

// From the main menu into one entry, every entry alike, sometimes through the function
// keys and status-line labels that open the tools, sometimes staying in the menu.
void Monkey::Open() {
    ++report_.Episodes;
    phase_ = Phase::Random;
    remaining_ = Uniform(1, 120);
    const int how = Uniform(1, 100);
    if (how <= 70) {
        // Entries in shuffled rounds, so a short run still opens every one of them.
        if (deck_.empty()) {
            for (int e = 1; e <= MenuEntryCount(); ++e) {
                deck_.push_back(e);
            }
            std::shuffle(deck_.begin(), deck_.end(), random_);
        }
        const int entry = deck_.back();
        deck_.pop_back();
        Log("open entry " + std::to_string(entry));
        expected_ = entry;
        Press("Home");
        for (int i = 1; i < entry; ++i) {
            Press("Down");
        }
        Press("Enter");
        if (entry == AmortizationEntry && Chance(70)) {
            // A plan the solver takes, so the schedule list with its print and save keys
            // gets its share of the random input.
            const std::string plan = std::to_string(Uniform(1, 500) * 1000) + "\r" +
                                     std::to_string(Uniform(1, 20)) + "\r" +
                                     std::to_string(Uniform(1, 480)) + "\r\r\r";
            Log("type plan " + plan.substr(0, plan.size() - 3));
            sys_.Type(plan);
        }
    } else if (how <= 80) {
        const std::string_view key = FunctionKeys[Uniform(0, 2)];
        Log("open tool " + std::string(key));
        expected_ = key == "F1" ? 24 : key == "F2" ? 23 : 25;
        Press(key);
    } else if (how <= 90 && !options_.NoMouse) {
        const int label[] = {20, 40, 55};
        const int col = label[Uniform(0, 2)];
        expected_ = col == 20 ? 24 : col == 40 ? 23 : 25;
        Log("click status label at column " + std::to_string(col));
        sys_.Click(25, col);
    } else {
        Log("stay in the menu");
        RandomAction();
    }
}

void Monkey::RandomAction() {
    if (expected_ > 0) {
        // The opening sequence has been handled: the shell must have acted on that entry.
        if (Shell().LastChoice != expected_) {
            Fail("the menu opened entry " + std::to_string(Shell().LastChoice) + ", not " +
                 std::to_string(expected_));
        }
        ++report_.Opened[static_cast<size_t>(expected_)];
        expected_ = 0;
    }
    if (--remaining_ <= 0) {
        phase_ = Phase::EscRun;
        escapes_ = 0;
    }
    const bool inScreen = !AtMainMenu();
    if (sys_.Text(9, 3, 6) == "Period" && Chance(5)) {
        // The schedule list: save it under one of a few names (files in the scratch
        // directory), so saving is exercised and the name prompt is left the usual way.
        const std::string name{'M', static_cast<char>('0' + Uniform(0, 9))};
        Log("save the schedule as " + name);
        ++report_.Saves;
        Press("F6");
        sys_.Type(name + "\r");
        return;
    }
    const int kind = Uniform(1, 100);
    if (kind <= 30) {
        // Printable characters, numbers weighted up since most fields take them.
        char ch = Chance(60) ? NumberChars[static_cast<size_t>(
                                   Uniform(0, static_cast<int>(NumberChars.size()) - 1))]
                             : static_cast<char>(Uniform(32, 126));
        Log(std::string("type '") + ch + "'");
        sys_.Type(std::string_view(&ch, 1));
    } else if (kind <= 55) {
        const std::string_view name =
            NamedKeys[static_cast<size_t>(Uniform(0, static_cast<int>(std::size(NamedKeys)) - 1))];
        Log("press " + std::string(name));
        Press(name);
    } else if (kind <= 63) {
        const std::string_view name = FunctionKeys[Uniform(0, 9)];
        if (inScreen && name <= "F6" && name.size() == 2) {
            ++report_.ToolKeysInScreens;
        }
        Log("press " + std::string(name));
        Press(name);
    } else if (kind <= 66) {
        // Ctrl letters and Alt letters (Alt-F copies the calculator's result).
        const char letter = static_cast<char>(Uniform('a', 'z'));
        KeyEvent key = KeyForChar(static_cast<uint8_t>(letter));
        if (Chance(50)) {
            key = KeyEvent{key.Scan, static_cast<uint8_t>(letter - 'a' + 1), ShiftCtrl};
            Log(std::string("press Ctrl-") + letter);
        } else {
            key = ExtendedKey(key.Scan, ShiftAlt);
            if (inScreen && letter == 'f') {
                ++report_.ToolKeysInScreens;
            }
            Log(std::string("press Alt-") + letter);
        }
        sys_.Key(key);
    } else if (kind <= 68) {
        // Code page 437 characters typed through the terminal's character input.
        const auto ch = static_cast<uint8_t>(Uniform(128, 255));
        Log("type character " + std::to_string(ch));
        sys_.Key(KeyForChar(ch));
    } else if (kind <= 71) {
        Log("press Esc");
        Press("Esc");
    } else if (kind <= 80) {
        const int row = Uniform(1, ScreenRows), col = Uniform(1, ScreenColumns);
        Log("click " + std::to_string(row) + "," + std::to_string(col));
        sys_.Click(row, col);
    } else if (kind <= 88) {
        RawMouseReports();
    } else if (kind <= 93) {
        const int row = Uniform(1, ScreenRows), col = Uniform(1, ScreenColumns);
        Log("right click " + std::to_string(row) + "," + std::to_string(col));
        sys_.Click(row, col, true);
    } else {
        // A drag, sometimes held still long enough for scroll arrows to repeat.
        const bool right = Chance(15);
        int row = Uniform(1, ScreenRows), col = Uniform(1, ScreenColumns);
        std::string entry = std::string(right ? "right " : "") + "drag " + std::to_string(row) +
                            "," + std::to_string(col);
        sys_.MouseDown(row, col, right);
        for (int moves = Uniform(0, 5); moves > 0; --moves) {
            if (Chance(25)) {
                // A key typed with the button down: it must wait its turn, not block the
                // release behind it.
                const char ch = NumberChars[static_cast<size_t>(
                    Uniform(0, static_cast<int>(NumberChars.size()) - 1))];
                entry += std::string(" key '") + ch + "'";
                ++report_.KeysWhileHeld;
                sys_.Type(std::string_view(&ch, 1));
            }
            if (Chance(20)) {
                const int ms = Uniform(50, 800);
                entry += " hold " + std::to_string(ms) + "ms";
                sys_.Wait(ms);
            }
            row = std::clamp(row + Uniform(-3, 3), 1, ScreenRows);
            col = std::clamp(col + Uniform(-6, 6), 1, ScreenColumns);
            entry += " to " + std::to_string(row) + "," + std::to_string(col);
            sys_.MouseMove(row, col);
        }
        Log(entry + " release");
        sys_.MouseUp();
    }
}

// Mouse reports as the terminal sends them, in the SGR or the X10 form, sometimes with keys
// between press and release in the same read, sometimes split over reads, sometimes a
// release without a press or a wheel notch: what a terminal left in mouse mode sends too.
void Monkey::RawMouseReports() {
    const int row = Uniform(1, ScreenRows), col = Uniform(1, ScreenColumns);
    const bool sgr = Chance(60);
    const auto report = [&](int code, bool release) {
        if (sgr) {
            return "\x1b[<" + std::to_string(code) + ";" + std::to_string(col) + ";" +
                   std::to_string(row) + (release ? "m" : "M");
        }
        return std::string("\x1b[M") + static_cast<char>(32 + (release ? 3 : code)) +
               static_cast<char>(32 + col) + static_cast<char>(32 + row);
    };
    const int button = Chance(80) ? 0 : 2;
    std::string keys;
    for (int n = Uniform(0, 3); n > 0; --n) {
        keys +=
            NumberChars[static_cast<size_t>(Uniform(0, static_cast<int>(NumberChars.size()) - 1))];
    }
    report_.KeysWhileHeld += static_cast<long long>(keys.size());
    ++report_.RawReports;
    const int shape = Uniform(1, 100);
    std::string entry = std::string(sgr ? "SGR" : "X10") + " report at " + std::to_string(row) +
                        "," + std::to_string(col);
    if (shape <= 50) {
        Log(entry + " press, keys '" + keys + "', release in one read");
        sys_.Send(report(button, false) + keys + report(button, true));
    } else if (shape <= 80) {
        Log(entry + " press, keys '" + keys + "', release in separate reads");
        sys_.Send(report(button, false));
        if (!keys.empty()) {
            sys_.Send(keys);
        }
        sys_.Send(report(button, true));
    } else if (shape <= 90) {
        Log(entry + " stray release");
        sys_.Send(report(button, true));
    } else {
        Log(entry + " wheel");
        sys_.Send(report(Chance(50) ? 64 : 65, false));
    }
}

// Esc until the exit question shows (that is the main menu), then N.
void Monkey::EscStep() {
    const bool asked = sys_.Text(15, 25, static_cast<int>(Question.size())) == Question;
    if (asked && escapes_ > 0) {
        Log("answer N");
        Press("N");
        ++report_.EscRuns;
        report_.MaxEscapes = std::max(report_.MaxEscapes, escapes_);
        phase_ = Phase::CheckMenu;
        return;
    }
    if (escapes_ >= MaxEscapes) {
        Fail(std::to_string(MaxEscapes) + " Esc keys did not reach the exit question");
    }
    ++escapes_;
    Log("Esc run: Esc");
    Press("Esc");
}

void Monkey::CheckMenu() {
    if (!AtMainMenu()) {
        Fail("Esc, then N did not come back to the main menu");
    }
    // The menu list keeps one block (what lies under its window); more means a screen
    // left one behind.
    const int blocks = SavedBlockCount();
    if (menuBlocks_ < 0) {
        menuBlocks_ = blocks;
    } else if (blocks > menuBlocks_) {
        Fail("saved screen blocks leak: " + std::to_string(blocks) + " held at the main menu, " +
             std::to_string(menuBlocks_) + " at the first");
    }
    phase_ = Phase::Open;
    Open();
}

void DieWithContext(const char* why) {
    if (active != nullptr) {
        const std::string context = active->Context();
        std::fprintf(stderr, "monkey: %s\n%s", why, context.c_str());
    }
}

#ifdef ZENTAVO_MONKEY_SANITIZED
void SanitizerDeath() {
    DieWithContext("the sanitizer stopped the run");
}
#endif

extern "C" void OnFatalSignal(int signal) {
    DieWithContext("fatal signal");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Names a loop that neither polls nor waits: no progress for the given time ends the process
// with the recent actions and the screen.
class Watchdog {
   public:
    Watchdog(Monkey& monkey, int seconds) : monkey_(monkey), seconds_(seconds) {
        if (seconds_ > 0) {
            thread_ = std::thread([this] { Watch(); });
        }
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

   private:
    void Watch() {
        long long seen = -1;
        int still = 0;
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
            const long long now = monkey_.Progress.load(std::memory_order_relaxed);
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still >= seconds_) {
                DieWithContext("watchdog: no wait for input within the time limit (a hang)");
                std::abort();
            }
        }
    }

    Monkey& monkey_;
    int seconds_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

MonkeyReport Monkey::Run() {
    SetSys(&sys_);
    sys_.SetMouseButtons(options_.NoMouse ? 0 : 2);
    active = this;
#ifdef ZENTAVO_MONKEY_SANITIZED
    __sanitizer_set_death_callback(SanitizerDeath);
#endif
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) {
        std::signal(signal, OnFatalSignal);
    }
    Watchdog watchdog(*this, options_.WatchdogSeconds);
    while (report_.Failure.empty() && report_.Events < options_.Events) {
        Shell() = ShellState{};
        ResetSession();
        TheDeskCalculator() = DeskCalculator{};
        InstallPopupTools();
        phase_ = Phase::CheckMenu;
        menuBlocks_ = -1;
        expected_ = 0;
        bool ended = false;
        try {
            if (RunZentavo("") != 0) {
                report_.Failure = "the program could not start";
            }
            ++report_.Restarts;
            Log("the exit was confirmed: start again");
        } catch (const ScriptEnded&) {
            ended = true;
        } catch (const MonkeyStop&) {
            ended = true;
        }
        // Each run's opened entries; LastChoice is set whenever one opens.
        if (ended) {
            break;
        }
    }
    Finished = true;
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) {
        std::signal(signal, SIG_DFL);
    }
    active = nullptr;
    SetSys(nullptr);
    return report_;
}

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    Monkey monkey(options);
    return monkey.Run();
}

}  // namespace zentavo::testing
