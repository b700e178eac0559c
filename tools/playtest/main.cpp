/*
 * Turns the command line into one of three runs: a campaign, a gallery, or a script played in a
 * fresh game. Options are split from plain words first, and the number and content of the words
 * then choose between gallery, script and usage text. The exit code is 0 for success or requested
 * help, 1 for a failure and 2 for a wrong call.
 */
#include "platform/Files.h"
#include "playtest/Command.h"
#include "playtest/Gallery.h"
#include "playtest/campaign/Campaign.h"

#include <cstdio>

namespace {

void PrintUsage() {
    fmt::print("playtest [OPTION VALUE]... SCRIPT\n"
               "playtest [OPTION VALUE]... gallery DIR [NAME-FILTER]\n"
               "playtest campaign [OPTION VALUE]...    (docs/balance.md has its options)\n\n"
               "Options: --data, --seed, --language, --size, --scene, --server, --ca, --verbose (takes no value).\n"
               "SCRIPT is a file, or - for the standard input. Its commands:\n"
               "  include FILE\n");
    for (const auto& [name, command] : Registry<Command>::All())
        fmt::print("  {} {}\n", name, command.Usage);
}

// Gives the words that are not options.
std::vector<std::string> ReadOptions(std::span<char* const> arguments, Playtest::Options& options) {
    std::vector<std::string> words;
    // An option that takes a value moves the index on, so the value is never read as a word:
    // "--seed 7 a.txt" sets the seed to 7 and gives the one word "a.txt". A lone "-" has no second
    // dash and stays a word.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        if (!word.starts_with("--"))
            words.push_back(word);
        else if (word == "--verbose" || word == "--help" || word == "--developer-keys")
            options.Launch.Set(word.substr(2), "true");
        else if (++i == arguments.size())
            Playtest::Fail("{} needs a value", word);
        else if (word == "--seed")
            options.Seed = Arguments(arguments[i]).Int();
        else if (word == "--scene")
            options.Scene = arguments[i];
        else
            options.Launch.Set(word.substr(2), arguments[i]);
    }
    return words;
}

std::string ReadScript(const std::string& name) {
    if (name != "-") {
        const auto script = Files::Read(name);
        if (!script)
            Playtest::Fail("{} cannot be read", name);
        return *script;
    }
    std::string script;
    // The byte stays an int until it is compared, since as a char the value 255 could be mistaken
    // for the end of input.
    for (int byte = std::getchar(); byte != EOF; byte = std::getchar())
        script += static_cast<char>(byte);
    return script;
}

} // namespace

int main(int argc, char** argv) try {
    // This comes before the options are read, because a campaign parses its own; it must be the
    // first argument.
    if (argc > 1 && std::string_view(argv[1]) == "campaign") {
        Log::SetConsoleLevel(LogLevel::Error);
        return Campaign::Run({argv + 2, argv + argc}) ? 0 : 1;
    }

    Playtest::Options options;
    const auto words = ReadOptions({argv + 1, argv + argc}, options);
    Log::SetConsoleLevel(options.Launch.Verbose ? LogLevel::Info : LogLevel::Error);

    if ((words.size() == 2 || words.size() == 3) && words[0] == "gallery")
        return Gallery(options, words[1]).Run(words.size() == 3 ? words[2] : "") ? 0 : 1;
    if (words.size() != 1 || options.Launch.WantsHelp) {
        PrintUsage();
        return options.Launch.WantsHelp ? 0 : 2;
    }
    // Reading the script before the game is made lets an unreadable file fail without starting
    // one.
    const std::string script = ReadScript(words[0]);
    Playtest game(options);
    game.Execute(script, words[0]);
    game.Quit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
