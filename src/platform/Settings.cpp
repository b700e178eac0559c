/*
 * Builds the settings of a launch in layers, each over the one before: the desktop's defaults, one
 * settings file, then the flags. The table OPTIONS serves the flags, the file's lines and the help
 * text alike, and each row names the function that checks a value and stores it. A value that is
 * refused throws a runtime_error, and At adds the place on its way up. A new setting therefore
 * needs a member and a row, and a setter only if no present one fits.
 */
#include "platform/Settings.h"

#include "engine/core/Strings.h"
#include "platform/Files.h"

#include <cstdlib>
#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

constexpr int SMALLEST_WINDOW_SIDE = 180;
constexpr int LARGEST_WINDOW_SIDE = 8192;

// The format_string parameter lets the compiler check each message against its arguments, and
// [[noreturn]] tells it that nothing after a call runs.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Runs a step, and puts the place in front of its complaint.
template <class Step>
void At(std::string_view place, const Step& step) {
    // Places can nest: for a bad size in the third line of a file, Set adds "size" and ReadFile
    // adds the file and line, which gives "FILE:3: size: expected a size...".
    try {
        step();
    } catch (const std::runtime_error& error) {
        Refuse("{}: {}", place, error.what());
    }
}

// The member is a template argument and not a captured value, so each instance is a plain function
// whose pointer fits Option::Set.
template <auto Member>
void SetText(Settings& settings, std::string_view value) {
    settings.*Member = value;
}

template <auto Member>
void SetSwitch(Settings& settings, std::string_view value) {
    if (value != "true" && value != "false")
        Refuse("expected true or false, not \"{}\"", value);
    settings.*Member = value == "true";
}

template <auto Member>
void SetUrl(Settings& settings, std::string_view value) {
    // A "pages/" address means a page in the content folder, which Device::OpenUrl can show.
    // ContentUrl is where content is fetched from, so it has to be on the web. An empty value is
    // accepted and clears the address.
    const bool isPage = value.starts_with("pages/") && Member != &Settings::ContentUrl;
    if (!value.empty() && !value.starts_with("https://") && !isPage)
        Refuse("expected an address that starts with https://, not \"{}\"", value);
    settings.*Member = value;
}

void SetServer(Settings& settings, std::string_view value) {
    // These characters would begin a path, a user name or a query, so "localhost:8443" passes,
    // while a whole URL is refused for its slashes.
    if (value.find_first_of("/ @?#") != std::string_view::npos)
        Refuse("expected HOST or HOST:PORT, not \"{}\"", value);
    settings.ServerHost = value;
}

void SetCaFile(Settings& settings, std::string_view value) {
    // The bytes are read only to find out now, with a clear message, that the file is unreadable;
    // just the path is kept, and Device hands it on.
    if (!value.empty() && !Files::Read(value))
        Refuse("{} cannot be read", value);
    settings.CaFile = value;
}

void SetLanguage(Settings& settings, std::string_view value) {
    settings.Language = ParseLanguage(value);
    if (settings.Language == SystemLanguage::Unknown)
        Refuse("expected a language such as Korean or ko, not \"{}\"", value);
}

void SetSize(Settings& settings, std::string_view value) {
    const auto sides = Strings::Split(value, 'x');
    // "540x960" gives 540 and 960. A missing or third side, or one that is not a number, counts as
    // 0, which is under the smallest side, so the one range check refuses them all. Both limits
    // are themselves allowed.
    const auto side = [&](size_t index) {
        const auto pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < SMALLEST_WINDOW_SIDE || pixels > LARGEST_WINDOW_SIDE)
            Refuse("expected a size such as 540x960, not \"{}\"", value);
        return static_cast<int>(pixels);
    };
    settings.WindowWidth = side(0);
    settings.WindowHeight = side(1);
}

struct Option {
    std::string_view Name;
    // Empty for a switch, whose flag takes no value.
    std::string_view ValueName;
    std::string_view Help;
    void (*Set)(Settings&, std::string_view);
};

// The names have no dashes, because they are also the keys in a settings file, and the order here
// is that of the help. "settings" is left out since it only picks the file; a line with that name
// in a file is therefore refused.
constexpr Option OPTIONS[] = {
    {"data", "DIR", "where the account and the preferences are kept", SetText<&Settings::DataFolder>},
    {"content", "DIR", "the baked content", SetText<&Settings::ContentFolder>},
    {"language", "NAME", "in place of the desktop's language", SetLanguage},
    {"size", "WxH", "the window's first size", SetSize},
    {"mute", "", "play no sound", SetSwitch<&Settings::Mute>},
    {"verbose", "", "print the whole log", SetSwitch<&Settings::Verbose>},
    {"developer-keys", "", "let the function keys cheat in battle", SetSwitch<&Settings::DeveloperKeys>},
    {"server", "HOST:PORT", "a game server, in place of the built-in one", SetServer},
    {"ca", "FILE", "a certificate to trust besides the system's", SetCaFile},
    {"content-url", "URL", "a web folder to fetch newer content from", SetUrl<&Settings::ContentUrl>},
    {"content-label", "LABEL", "which of that content to fetch", SetText<&Settings::ContentLabel>},
    {"ad-unit", "ID", "the rewarded advertisement unit", SetText<&Settings::AdUnitId>},
    {"ad-keyword", "WORD", "sent with each advertisement request", SetText<&Settings::AdKeyword>},
    {"sign-in-client", "ID", "the game's identity at the sign-in providers", SetText<&Settings::SignInClientId>},
    {"terms-url", "URL", "the terms of service", SetUrl<&Settings::TermsUrl>},
    {"privacy-url", "URL", "the privacy policy", SetUrl<&Settings::PrivacyUrl>},
    {"coupon-url", "URL", "the coupon page", SetUrl<&Settings::CouponUrl>},
    {"main-board-url", "URL", "the community's main page", SetUrl<&Settings::MainBoardUrl>},
    {"notice-board-url", "URL", "the notice board", SetUrl<&Settings::NoticeBoardUrl>},
    {"event-board-url", "URL", "the event board", SetUrl<&Settings::EventBoardUrl>},
    {"free-board-url", "URL", "the free board", SetUrl<&Settings::FreeBoardUrl>},
    {"support-url", "URL", "customer service", SetUrl<&Settings::CustomerServiceUrl>},
    {"chat-url", "URL", "the community chat's invitation", SetUrl<&Settings::CommunityChatUrl>},
    {"feedback-url", "URL", "the feedback form", SetUrl<&Settings::FeedbackUrl>},
    {"store-url", "URL", "the game's store page", SetUrl<&Settings::StoreUrl>},
    {"help", "", "print this", SetSwitch<&Settings::WantsHelp>},
};

// Gives a pointer into the constant table, good for the whole run, or null for an unknown name.
const Option* FindOption(std::string_view name) {
    const auto found = std::find_if(std::begin(OPTIONS), std::end(OPTIONS), [&](auto& o) { return o.Name == name; });
    return found == std::end(OPTIONS) ? nullptr : found;
}

// An XDG variable that is unset or empty gives way to HOME: with HOME=/home/player the data goes
// to /home/player/.local/share/duskring. Without HOME, the path starts at the current folder.
fs::path UserFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && *folder)
        return fs::path(folder) / "duskring";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "duskring";
}

fs::path UserSettingsFile() {
    return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.ini";
}

using Flag = std::pair<std::string, std::string>;

// Only splits the words into names and values. Values are checked later by Set, because the
// settings file has to be applied before any flag.
std::vector<Flag> ParseFlags(std::span<const std::string> arguments) {
    std::vector<Flag> flags;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        const size_t equals = word.find('=');
        // In "--size=540x960" the '=' is at 6, so 4 characters from 2 on give "size". Without '=',
        // npos - 2 is still large enough to take the whole rest. A word without "--" gets an empty
        // name and is refused below.
        const std::string name = word.starts_with("--") ? word.substr(2, equals - 2) : "";
        const Option* option = FindOption(name);
        if (!option && name != "settings")
            Refuse("{}: no such flag (see --help)", word);
        // The '=' is looked at first, so "--mute=false" can undo a line of the file. A bare switch
        // does not take the next word; any other flag takes it whatever it looks like, even if it
        // starts with "--".
        if (equals != std::string::npos)
            flags.emplace_back(name, word.substr(equals + 1));
        else if (option && option->ValueName.empty())
            flags.emplace_back(name, "true");
        else if (++i < arguments.size())
            flags.emplace_back(name, arguments[i]);
        else
            Refuse("{}: needs a value", word);
    }
    return flags;
}

void ReadFile(Settings& settings, const fs::path& file) {
    const auto text = Files::Read(file);
    if (!text)
        Refuse("{}: cannot be read", file.string());
    for (const std::string_view line : Strings::Split(*text, '\n')) {
        if (line.starts_with('#'))
            continue;
        const auto number = 1 + std::count(text->data(), line.data(), '\n');
        At(fmt::format("{}:{}", file.string(), number), [&] {
            // The first '=' divides the line, so the value may hold more of them, as the query of
            // a URL does.
            const size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                Refuse("expected NAME = VALUE");
            settings.Set(Strings::Trim(line.substr(0, equals)), Strings::Trim(line.substr(equals + 1)));
        });
    }
}

} // namespace

Settings Settings::Read(std::span<const std::string> arguments) {
    Settings settings;
    settings.UsesDesktop = true;
    settings.DataFolder = UserFolder("XDG_DATA_HOME", ".local/share");
    settings.Language = DesktopLanguage();

    // The flags are split before a file is read, because --settings may name that file.
    const auto flags = ParseFlags(arguments);
    // If --settings is given twice, the first counts; of other repeated flags the last wins, as
    // each is set over the one before.
    const auto file = std::find_if(flags.begin(), flags.end(), [](auto& flag) { return flag.first == "settings"; });
    // A file named by the flag is read in place of the user's own, and it must be readable. The
    // user's own may be missing.
    if (file != flags.end())
        ReadFile(settings, file->second);
    else if (Files::Exists(UserSettingsFile()))
        ReadFile(settings, UserSettingsFile());
    // The flags are applied after the file, so that they override its lines.
    for (const auto& [name, value] : flags)
        if (name != "settings")
            settings.Set(name, value);
    return settings;
}

void Settings::Set(std::string_view name, std::string_view value) {
    const Option* option = FindOption(name);
    if (!option)
        Refuse("{}: no such setting", name);
    At(name, [&] { option->Set(*this, value); });
}

std::string Settings::Usage() {
    std::string usage = fmt::format("Usage: duskring [FLAGS]\n\nEach flag can also be a line NAME = VALUE of {},\n"
                                    "or of the file given with --settings FILE.\n\n",
                                    UserSettingsFile().string());
    // The name and the value's name are joined before padding, so together they fill one column of
    // 24: "size WxH" has 8 characters and gets 16 spaces.
    for (const Option& option : OPTIONS)
        usage += fmt::format("  --{:<24}{}\n", fmt::format("{} {}", option.Name, option.ValueName), option.Help);
    return usage;
}

// The link leads to the running program, so the content is found beside it from any current
// folder. If the link cannot be read, the path is empty and the result is the relative "content".
fs::path Settings::ShippedContentFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}
