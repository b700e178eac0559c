/*
 * Keeps a map of texts in memory, loaded from a JSON file when the store is made and written out
 * whole after a change. The two stores differ only in their file name and their writer. The path
 * is taken once from the Device, so a launch has to install its Device before it makes a store.
 */
#include "platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Files.h"

Preferences::Preferences() : KeyValueStore("preferences.json", &Files::Write) {}

ProtectedStore::ProtectedStore() : KeyValueStore("protected.json", &Files::WriteSecret) {}

KeyValueStore::KeyValueStore(std::string_view fileName, Writer write)
    : _file(World::Get<Device>().DataFolder() / fileName), _write(write) {
    // The parser's complaint is not passed on, because it quotes the file and the file may hold a secret.
    if (Files::Exists(_file) && !Json::FromText(Files::Read(_file).value_or(""), _values).empty()) {
        // The rename must come before Save, which writes to the same path and would replace the
        // damaged bytes.
        Files::SetAside(_file, "cannot be read");
        Save();
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0)
        Save();
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    // Numbers are stored as text and parsed at each read. One that does not fit an int, such as
    // 3000000000, gives the fallback and is not cut down.
    const auto number = Strings::ParseInt(GetString(key));
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(Strings::ParseNumber(GetString(key)).value_or(fallback));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // A new key starts with an empty value, so without isNew a first SetString of "" would look
    // like no change and would not be saved.
    const auto [place, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && place->second == value)
        return;
    place->second = value;
    Save();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // "{}" writes the shortest text that reads back as the same float: 0.1f is stored as "0.1".
    SetString(key, fmt::format("{}", value));
}

void KeyValueStore::Save() const {
    _write(_file, Json::ToText(_values));
}
