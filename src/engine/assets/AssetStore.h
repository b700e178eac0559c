#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Strings.h"
#include "engine/scene/System.h"

#include <filesystem>

// Every asset by its key. A file is read once, by Preload or at its first use, and decoded at its first use; the
// asset then lives as long as the world, so plain pointers to it are safe to keep.
class AssetStore : public System {
public:
    // Adds the catalogue in that folder. Logs and gives false if it cannot be read.
    bool Mount(const std::filesystem::path& folder);
    // Adds one asset, or puts it in the place of the one with its key. Assets already handed out stay valid.
    void AddFile(AssetEntry entry, std::filesystem::path file);
    void AddBytes(AssetEntry entry, std::string bytes);

    const AssetEntry* Find(std::string_view key) const;
    // In the order they were added. An empty label gives every asset.
    std::vector<const AssetEntry*> WithLabel(std::string_view label) const;

    // Reads the asset's file into memory, so that using it later does not touch storage.
    bool Preload(std::string_view key);

    // Null for an unknown key or an asset of another kind; a broken asset is also logged, once.
    template <class T>
    T* Get(std::string_view key) {
        const auto load = [](const AssetEntry& entry, std::string_view bytes) -> std::unique_ptr<Asset> {
            return T::Load(entry, bytes);
        };
        return dynamic_cast<T*>(Get(key, T::TYPE, load));
    }

private:
    using Loader = std::unique_ptr<Asset> (*)(const AssetEntry&, std::string_view);

    struct Slot {
        AssetEntry Entry;
        std::filesystem::path File;
        std::optional<std::string> Bytes;
        std::unique_ptr<Asset> Loaded;
        bool IsBroken = false;
    };

    Slot& AddSlot(AssetEntry entry);
    Slot* FindSlot(std::string_view key) const;
    Asset* Get(std::string_view key, std::string_view type, Loader load);

    std::vector<std::unique_ptr<Slot>> _slots;
    StringMap<Slot*> _slotsByKey;
};
