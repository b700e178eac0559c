#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <span>

// Downloaded assets, in the data folder. A file is named by its hash, so a new version never overwrites an old one,
// and nothing is used until Install has the whole set.
class ContentCache {
public:
    ContentCache();

    // What makes an entry of a remote catalogue unfit to fetch; empty if nothing does.
    static std::string_view FaultOf(const AssetEntry& entry);

    // The file is there, with the entry's size and hash.
    bool Holds(const AssetEntry& entry) const;
    // Where to download the entry to. Makes the folder.
    std::filesystem::path DraftOf(const AssetEntry& entry) const;
    // Takes the downloaded file if it has the entry's size and hash, and deletes it otherwise.
    bool Accept(const AssetEntry& entry) const;
    // Puts these assets in the place of the shipped ones, and deletes every other file.
    void Install(std::span<const AssetEntry> entries) const;

private:
    std::filesystem::path _folder;
};
