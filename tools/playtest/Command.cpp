/*
 * Runs scripts: each line is split into a command's name and its arguments, and the name is looked
 * up in the registry. An include is run here, as a whole script of its own. Whatever a line throws
 * is thrown again with its place in front, so a failure in an included script also names the line
 * that included it.
 */
#include "playtest/Command.h"

#include "engine/core/Strings.h"
#include "platform/Files.h"

namespace {

void Include(Playtest& game, const std::filesystem::path& file) {
    const auto script = Files::Read(file);
    if (!script)
        Playtest::Fail("{} cannot be read", file.string());
    game.Execute(*script, file);
}

void ExecuteLine(Playtest& game, std::string_view line, const std::filesystem::path& source) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    if (name == "include")
        return Include(game, source.parent_path() / arguments.Text());

    const auto& commands = Registry<Command>::All();
    const auto command = commands.find(name);
    if (command == commands.end())
        Playtest::Fail("there is no such command");
    command->second.Run(game, arguments);
    // Checked after the command has run, so its effects are already there when a surplus argument
    // fails the line.
    if (!arguments.IsEmpty())
        Playtest::Fail("expected {} {}", name, command->second.Usage);
    if (const auto lines = Playtest::RawTextIds(); !lines.empty())
        Playtest::Fail("{}", fmt::join(lines, "\n"));
}

} // namespace

std::string Arguments::Word() {
    if (IsEmpty())
        Playtest::Fail("an argument is missing");
    const bool isQuoted = _rest.starts_with('"');
    _rest.remove_prefix(isQuoted ? 1 : 0);
    std::string word(_rest.substr(0, _rest.find(isQuoted ? '"' : ' ')));
    // Steps over the closing quote or the space. A word that ran to the end has neither: for
    // "tap", 3 + 1 is cut to 3, as substr throws beyond the end.
    _rest = Strings::Trim(_rest.substr(std::min(word.size() + 1, _rest.size())));
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    const auto number = Strings::ParseNumber(word);
    if (!number)
        Playtest::Fail("{} is not a number", word);
    return static_cast<float>(*number);
}

int Arguments::Int() {
    const std::string word = Word();
    const auto number = Strings::ParseInt(word);
    if (!number || !std::in_range<int>(*number))
        Playtest::Fail("{} is not a whole number", word);
    return static_cast<int>(*number);
}

std::string Arguments::Text() {
    if (IsEmpty())
        Playtest::Fail("an argument is missing");
    const std::string text = Rest();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

void Playtest::Execute(std::string_view script, const std::filesystem::path& source) {
    for (const std::string_view line : Strings::Split(script, '\n')) {
        try {
            if (!line.starts_with('#'))
                ExecuteLine(*this, line, source);
        } catch (const std::exception& error) {
            const auto number = 1 + std::count(script.data(), line.data(), '\n');
            const std::string place = source.empty() ? "" : fmt::format("{}:{}: ", source.string(), number);
            Fail("{}{}: {}", place, line, error.what());
        }
    }
}
