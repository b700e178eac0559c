#pragma once

#include "engine/scene/System.h"

#include <filesystem>
#include <map>
#include <string>

// Named values in one file of the data folder. Every change is written at once. A damaged file is set aside.
class KeyValueStore : public System {
public:
    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);

    // The fallback stands in for a value that is missing or of another kind.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

protected:
    using Writer = bool (*)(const std::filesystem::path&, std::string_view);

    KeyValueStore(std::string_view fileName, Writer write);

private:
    void Save() const;

    std::filesystem::path _file;
    Writer _write;
    std::map<std::string, std::string, std::less<>> _values;
};

// The player's choices and other small things that outlive a launch.
class Preferences : public KeyValueStore {
public:
    Preferences();
};

// Tokens and identities, in a file that only the user can read.
class ProtectedStore : public KeyValueStore {
public:
    ProtectedStore();
};
