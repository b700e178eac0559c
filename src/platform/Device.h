#pragma once

#include "engine/core/Event.h"
#include "engine/scene/System.h"
#include "platform/Settings.h"
#include "platform/TemporaryFolder.h"

NAMED_ENUM(Reachability, NotReachable, CarrierData, LocalNetwork);

// The machine that the game runs on. A launch installs it first of all, with its settings:
//     World::Install<Device>(settings);
// Made by default, as in a test, it has a temporary data folder and leaves the desktop alone.
class Device : public System {
public:
    explicit Device(Settings settings = {});

    const Settings& GetSettings() const { return _settings; }
    // The game's private folder, which exists.
    const std::filesystem::path& DataFolder() const { return _settings.DataFolder; }
    int64_t FreeDiskSpace() const;
    // Random, made once for each data folder. A guest account is known by it, so it is never logged.
    const std::string& UniqueId();
    SystemLanguage Language() const { return _settings.Language; }
    static std::string_view AppVersion() { return DUSKRING_VERSION; }

    // A server on this machine is reachable without any network.
    Reachability GetReachability() const;
    // For tests: what GetReachability gives instead.
    std::optional<Reachability> ForcedReachability;

    // Opens a web address, or a page of the content, in the browser. Anything else is refused.
    bool OpenUrl(std::string_view url);
    Event<std::string_view> UrlOpened;

    std::string Clipboard() const;
    void SetClipboard(std::string text);

    // A desktop has nothing to shake, so only the event tells.
    void Vibrate() { Vibrated.Raise(); }
    Event<> Vibrated;

    bool KeepsScreenAwake() const { return _keepsScreenAwake; }
    void SetKeepScreenAwake(bool awake);

private:
    Settings _settings;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::string _uniqueId;
    std::string _clipboard;
    bool _keepsScreenAwake = false;
};
