/*
 * Answers for the machine: its data folder, identity, network, browser, clipboard and screen
 * saver. The constructor settles the data folder first, since UniqueId and FreeDiskSpace depend on
 * it. With UsesDesktop off the SDL calls are skipped, but the members and events still change, so
 * a test can watch them.
 */
#include "platform/Device.h"

#include "engine/core/Strings.h"
#include "engine/http/Http.h"
#include "engine/scene/World.h"
#include "platform/Crypto.h"
#include "platform/Files.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t ID_BYTES = 16;

// The port is cut at the last colon, so "localhost:8443" is compared as "localhost" and
// "[::1]:8443" as "[::1]". An empty host counts as this machine too.
bool IsOnThisMachine(std::string_view host) {
    host = host.substr(0, host.rfind(':'));
    return host.empty() || host == "localhost" || host.starts_with("127.") || host == "[::1]";
}

bool HasNetworkAdapter() {
    ifaddrs* adapters = nullptr;
    // If the system will not say, the request itself finds out.
    if (getifaddrs(&adapters) != 0)
        return true;
    bool isFound = false;
    // One running adapter besides the loopback is enough. It shows that a link is up, not that the
    // server answers.
    for (const ifaddrs* adapter = adapters; adapter; adapter = adapter->ifa_next)
        isFound |= (adapter->ifa_flags & IFF_RUNNING) && !(adapter->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(adapters);
    return isFound;
}

} // namespace

const Settings& Settings::Current() {
    return World::Get<Device>().GetSettings();
}

Device::Device(Settings settings) : _settings(std::move(settings)) {
    if (_settings.DataFolder.empty())
        _settings.DataFolder = _temporaryFolder.emplace().Path();
    // create_directories gives true only when it made a folder, so one that was there already
    // keeps the permissions it had.
    if (fs::create_directories(_settings.DataFolder))
        fs::permissions(_settings.DataFolder, fs::perms::owner_all);
    if (!_settings.CaFile.empty())
        World::Get<Http>().Trust(_settings.CaFile);
}

int64_t Device::FreeDiskSpace() const {
    std::error_code error;
    const auto space = fs::space(DataFolder(), error);
    return error ? 0 : static_cast<int64_t>(space.available);
}

// Looks in memory, then in the file, and only then makes a new id. The id is remembered only once
// it is stored, so after a throw the next call tries again.
const std::string& Device::UniqueId() {
    if (!_uniqueId.empty())
        return _uniqueId;
    const fs::path file = DataFolder() / "device-id";
    std::string id(Strings::Trim(Files::Read(file).value_or("")));
    // Sixteen bytes make 32 digits; another length or another character, upper case included,
    // counts as damage. A missing file comes here too, but leaves nothing to set aside.
    if (id.size() != 2 * ID_BYTES || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        if (Files::Exists(file))
            Files::SetAside(file, "not a device id");
        id = Crypto::RandomHex(ID_BYTES);
        // An account made under an id that was not stored could never be reached again.
        if (!Files::WriteSecret(file, id + "\n"))
            throw std::runtime_error("the device id cannot be stored");
    }
    return _uniqueId = id;
}

Reachability Device::GetReachability() const {
    // The tests stop at the first that holds, so the adapters are looked at only for a desktop
    // with a distant server. CarrierData can come only from ForcedReachability.
    const bool isReachable = !_settings.UsesDesktop || IsOnThisMachine(_settings.ServerHost) || HasNetworkAdapter();
    return ForcedReachability.value_or(isReachable ? Reachability::LocalNetwork : Reachability::NotReachable);
}

bool Device::OpenUrl(std::string_view url) {
    std::string target(url);
    // A path with ".." could lead out of the content folder, so it falls through to the https test
    // and is refused there.
    if (url.starts_with("pages/") && !Strings::Contains(url, "..")) {
        target = "file://" + fs::absolute(_settings.ContentFolder / url).string();
    } else if (!url.starts_with("https://")) {
        Log::Warning("\"{}\" is not a web address", url);
        return false;
    }
    if (_settings.UsesDesktop && SDL_OpenURL(target.c_str()) != 0) {
        Log::Warning("{} cannot be opened: {}", target, SDL_GetError());
        return false;
    }
    UrlOpened.Raise(url);
    return true;
}

std::string Device::Clipboard() const {
    if (!_settings.UsesDesktop)
        return _clipboard;
    // SDL allocates this text, so it has to be released with SDL_free and not with delete.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
    if (_settings.UsesDesktop)
        SDL_SetClipboardText(text.c_str());
    else
        _clipboard = std::move(text);
}

void Device::SetKeepScreenAwake(bool awake) {
    _keepsScreenAwake = awake;
    if (_settings.UsesDesktop)
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}
