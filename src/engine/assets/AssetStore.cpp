/*
 * Keeps a slot for each added asset and fills it in steps: the entry first, then the file's bytes,
 * then the decoded object. Mount adds what a catalogue lists, and lookups go through the map from
 * key to slot. Preload stops after the bytes, while Get goes on to decode them. A failure in
 * either step marks the slot as broken, so it is not tried again.
 */
#include "engine/assets/AssetStore.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <fstream>

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // On an error file_size gives the largest possible number, which must not become the string's
    // size.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!error && file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return bytes;
    Log::Error("{}: cannot be read", path.string());
    return std::nullopt;
}

} // namespace

bool AssetStore::Mount(const std::filesystem::path& folder) {
    const auto path = folder / Catalogue::FILE_NAME;
    const auto text = ReadFile(path);
    if (!text)
        return false;
    Catalogue catalogue;
    if (const auto errors = Json::FromText(*text, catalogue); !errors.empty()) {
        Log::Error("{}: {}", path.string(), errors.front());
        return false;
    }
    for (const AssetEntry& entry : catalogue.assets)
        AddFile(entry, folder / entry.path);
    return true;
}

void AssetStore::AddFile(AssetEntry entry, std::filesystem::path file) {
    AddSlot(std::move(entry)).File = std::move(file);
}

void AssetStore::AddBytes(AssetEntry entry, std::string bytes) {
    AddSlot(std::move(entry)).Bytes = std::move(bytes);
}

const AssetEntry* AssetStore::Find(std::string_view key) const {
    const Slot* slot = FindSlot(key);
    return slot ? &slot->Entry : nullptr;
}

std::vector<const AssetEntry*> AssetStore::WithLabel(std::string_view label) const {
    std::vector<const AssetEntry*> entries;
    for (const auto& slot : _slots) {
        const auto& labels = slot->Entry.labels;
        const bool matches = label.empty() || std::find(labels.begin(), labels.end(), label) != labels.end();
        // A replaced slot stays in the list, but its key now leads to the newer one, so it is left
        // out.
        if (matches && FindSlot(slot->Entry.key) == slot.get())
            entries.push_back(&slot->Entry);
    }
    return entries;
}

bool AssetStore::Preload(std::string_view key) {
    Slot* slot = FindSlot(key);
    if (!slot || slot->IsBroken)
        return false;
    // Assets from AddBytes have their bytes already and no file to read.
    if (!slot->Bytes)
        slot->Bytes = ReadFile(slot->File);
    slot->IsBroken = !slot->Bytes;
    return !slot->IsBroken;
}

AssetStore::Slot& AssetStore::AddSlot(AssetEntry entry) {
    // Slots are allocated one by one, so pointers to them and their entries survive the list's
    // growth. A slot whose key is taken over is kept, along with any asset it handed out.
    Slot& slot = *_slots.emplace_back(std::make_unique<Slot>());
    slot.Entry = std::move(entry);
    _slotsByKey[slot.Entry.key] = &slot;
    return slot;
}

AssetStore::Slot* AssetStore::FindSlot(std::string_view key) const {
    const auto found = _slotsByKey.find(key);
    return found == _slotsByKey.end() ? nullptr : found->second;
}

Asset* AssetStore::Get(std::string_view key, std::string_view type, Loader load) {
    Slot* slot = FindSlot(key);
    // Checked before loading, since the loader can decode only its own type.
    if (!slot || slot->Entry.type != type)
        return nullptr;
    if (!slot->Loaded && Preload(key)) {
        // The bytes stay in the slot afterwards, because a loaded asset may be a view of them, as
        // TextAsset is.
        Log::Guard(key, [&] { slot->Loaded = load(slot->Entry, *slot->Bytes); });
        slot->IsBroken = !slot->Loaded;
    }
    return slot->Loaded.get();
}
