/*
 * Plays every combination of the options over a run of seeds and prints a line of figures for
 * each. The options become a list of trials, and PlaySeeds forks a process per battle and gathers
 * the results through a pipe. Summarise then reduces them to one figure per column. The parent
 * never plays a battle itself, so each child starts from the same untouched state.
 */
#include "playtest/campaign/Campaign.h"

#include "engine/core/Strings.h"
#include "playtest/Command.h"
#include "playtest/campaign/Trial.h"

#include <cstdio>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Result = Trial::Result;
using Options = std::map<std::string, std::string>;

constexpr size_t MAX_PROCESSES = 4;

enum class Summary { Mean, MeanOfWins, MeanOfLosses, Highest };

struct Column {
    std::string_view Title;
    // A pointer to the member lets one function summarise any column, so a new figure needs only a
    // row in COLUMNS, provided that it is a float in Result.
    float Result::*Figure;
    Summary Shows;
    int Decimals = 0;
};

constexpr Column COLUMNS[] = {
    {"length", &Result::Seconds, Summary::MeanOfWins},
    {"longest", &Result::Seconds, Summary::Highest},
    {"boss", &Result::BossSeconds, Summary::MeanOfWins},
    {"fell-at", &Result::Seconds, Summary::MeanOfLosses},
    {"level", &Result::Level, Summary::Mean},
    {"first-up", &Result::FirstLevelUp, Summary::Highest},
    {"wait", &Result::LongestWait, Summary::Mean},
    {"evolved", &Result::Evolutions, Summary::MeanOfWins, 1},
    {"lowest%", &Result::LowestHealth, Summary::MeanOfWins},
    {"crowd", &Result::Crowd, Summary::Mean},
    {"account", &Result::AccountLevel, Summary::Mean},
    {"attack", &Result::Attack, Summary::Mean},
    {"health", &Result::Health, Summary::Mean},
};

Options ReadOptions(std::span<char* const> arguments) {
    // The defaults are also the list of known options: a name that is missing here is refused
    // below.
    Options options{{"--stage", "1,5,10,15,20,25,30,35,40,45,50"},
                    {"--kind", "main"},
                    {"--gear", "earned"},
                    {"--warden", std::to_string(Define::CHARACTER_DEFAULT_ID)},
                    {"--weapon", "any"},
                    {"--style", "move"},
                    {"--seeds", "20"},
                    {"--seed", "1"},
                    {"--min-wins", "0"},
                    {"--max-wins", std::to_string(INT16_MAX)}};
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (!options.contains(arguments[i]))
            Playtest::Fail("a campaign has no option {}", arguments[i]);
        if (i + 1 == arguments.size())
            Playtest::Fail("{} needs a value", arguments[i]);
        // An option given twice keeps its last value.
        options[arguments[i]] = arguments[i + 1];
    }
    return options;
}

std::vector<Trial> Combinations(const Options& options) {
    // It starts from one default trial, and each call of vary replaces the list by its product
    // with the option's words: two gears and three stages make six trials.
    std::vector<Trial> trials(1);
    const auto vary = [&]<class T>(const std::string& option, T Trial::*field) {
        for (const Trial& trial : std::exchange(trials, {}))
            for (const auto& word : Strings::Split(options.at(option), ',')) {
                Trial& varied = trials.emplace_back(trial);
                if constexpr (std::is_same_v<T, int>)
                    varied.*field = Arguments(word).Int();
                else
                    varied.*field = word;
            }
    };
    // The option varied last changes fastest, so this order is also the order of the printed
    // lines.
    vary("--gear", &Trial::Gear);
    vary("--style", &Trial::Style);
    vary("--kind", &Trial::Kind);
    vary("--stage", &Trial::Stage);
    vary("--warden", &Trial::Warden);
    vary("--weapon", &Trial::Weapon);
    return trials;
}

// The child must never return into PlaySeeds, or it would go on forking battles of its own. It
// leaves by _exit, which skips the exit handlers and buffered output inherited from the parent.
[[noreturn]] void PlayAndExit(const Trial& trial, int seed, int channel) {
    try {
        const Result result = trial.Play(seed);
        // The result travels as raw bytes, so it must hold plain values: a pointer or a string
        // would mean nothing in the parent. Its size must also stay within PIPE_BUF for writes not
        // to mingle.
        _exit(write(channel, &result, sizeof result) == sizeof result ? 0 : 1);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: seed {}: {}\n", seed, error.what());
        _exit(1);
    }
}

// The results come in the order in which the battles end. Each is one write, so they share a pipe without mingling.
std::vector<Result> PlaySeeds(const Trial& trial, int firstSeed, int seeds) {
    int channel[2];
    if (pipe(channel) != 0)
        Playtest::Fail("no pipe can be opened");
    std::vector<Result> results;
    std::map<pid_t, int> running;
    std::optional<int> failedSeed;
    // After a failure no new battle starts, but the loop goes on until those still running have
    // been waited for.
    for (int started = 0; (started < seeds && !failedSeed) || !running.empty();) {
        // Processes are started until the limit is reached or no seeds are left, and only then
        // does the loop wait for one to end.
        if (started < seeds && !failedSeed && running.size() < MAX_PROCESSES) {
            const int seed = firstSeed + started++;
            const pid_t child = fork();
            if (child == 0)
                PlayAndExit(trial, seed, channel[1]);
            if (child < 0)
                failedSeed = seed;
            else
                running[child] = seed;
            continue;
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        // The status is checked first because a failed child may have written nothing, and the
        // read would then block: the parent itself holds the writing end open. A child that ended
        // with 0 has already written its result. The one read may be another child's, which does
        // no harm, as results carry no seed here and one is read per success.
        if (ended && (status != 0 || read(channel[0], &results.emplace_back(), sizeof(Result)) != sizeof(Result)))
            failedSeed = ended.mapped();
    }
    close(channel[0]);
    close(channel[1]);
    // The failure is reported only now, when the children have ended and the pipe is closed.
    if (failedSeed)
        Playtest::Fail("stage {} could not be played with seed {}", trial.Stage, *failedSeed);
    return results;
}

std::string Summarise(const Column& column, const std::vector<Result>& results) {
    double sum = 0;
    // Starting from 0 suits figures that are never negative.
    double highest = 0;
    int count = 0;
    for (const Result& result : results) {
        // Wins are kept out of a mean of losses, and losses out of a mean of wins; the other
        // summaries take every battle. With 3 wins in 20, "boss" averages 3 results and "fell-at"
        // 17.
        if (column.Shows == (result.IsWon ? Summary::MeanOfLosses : Summary::MeanOfWins))
            continue;
        sum += result.*column.Figure;
        highest = std::max<double>(highest, result.*column.Figure);
        ++count;
    }
    // This happens, for instance, to "fell-at" when every battle was won, and it avoids dividing
    // by zero.
    if (count == 0)
        return "-";
    return fmt::format("{:.{}f}", column.Shows == Summary::Highest ? highest : sum / count, column.Decimals);
}

// The titles and the figures go through the same code, so they line up as long as no figure is
// wider than its title.
template <class Cell>
void PrintLine(const std::array<std::string, 7>& head, const Cell& cell) {
    fmt::print("{:>5} {:11} {:7} {:6} {:6} {:5} {:>5}", head[0], head[1], head[2], head[3], head[4], head[5], head[6]);
    for (const Column& column : COLUMNS)
        fmt::print(" {:>{}}", cell(column), column.Title.size());
    fmt::print("\n");
    // Each line shows as soon as its trial is done, even when the output goes to a file, and the
    // next children inherit an empty buffer.
    std::fflush(stdout);
}

} // namespace

bool Campaign::Run(std::span<char* const> arguments) {
    const Options options = ReadOptions(arguments);
    const auto number = [&](const std::string& option) { return Arguments(options.at(option)).Int(); };
    const int seeds = number("--seeds");
    const int minWins = number("--min-wins");
    const int maxWins = number("--max-wins");
    const std::vector<Trial> trials = Combinations(options);

    PrintLine({"stage", "kind", "gear", "warden", "weapon", "style", "wins"}, std::mem_fn(&Column::Title));
    bool holds = true;
    for (const Trial& trial : trials) {
        const std::vector<Result> results = PlaySeeds(trial, number("--seed"), seeds);
        const auto wins = std::count_if(results.begin(), results.end(), std::mem_fn(&Result::IsWon));
        // The bounds are numbers of wins and apply to each line by itself. One miss settles the
        // answer, but the remaining trials are still played and printed.
        holds &= wins >= minWins && wins <= maxWins;
        PrintLine({std::to_string(trial.Stage), trial.Kind, trial.Gear, std::to_string(trial.Warden), trial.Weapon,
                   trial.Style, fmt::format("{}/{}", wins, seeds)},
                  [&](const Column& column) { return Summarise(column, results); });
    }
    return holds;
}
