/*
 * Checks downloaded files and puts them in the place of shipped assets. A download is written to
 * the path from DraftOf, and Accept renames it to its hash once size and hash agree. Install then
 * registers the whole set and clears out the rest of the folder.
 */
#include "framework/download/ContentCache.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t HASH_DIGITS = 64;
constexpr int64_t LARGEST_FILE = int64_t{1} << 30;

bool Matches(const fs::path& file, const AssetEntry& entry) {
    const auto bytes = Files::Read(file);
    // The size is compared first, so a file of the wrong length is never hashed.
    return bytes && std::ssize(*bytes) == entry.size && Crypto::Sha256Hex(*bytes) == entry.sha256;
}

} // namespace

ContentCache::ContentCache() : _folder(World::Get<Device>().DataFolder() / "content-cache") {}

std::string_view ContentCache::FaultOf(const AssetEntry& entry) {
    const fs::path path(entry.path);
    // Whole path parts are compared: "ui/../x" is refused, while "a..b" passes.
    if (path.empty() || path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end())
        return "its path leaves the content folder";
    // The hash becomes a file name, so nothing but 64 lowercase hex digits may pass.
    if (entry.sha256.size() != HASH_DIGITS || entry.sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
        return "its hash is malformed";
    if (entry.size <= 0 || entry.size > LARGEST_FILE)
        return "its size is out of range";
    return "";
}

bool ContentCache::Holds(const AssetEntry& entry) const {
    return Matches(_folder / entry.sha256, entry);
}

fs::path ContentCache::DraftOf(const AssetEntry& entry) const {
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    return _folder / (entry.sha256 + ".draft");
}

bool ContentCache::Accept(const AssetEntry& entry) const {
    const fs::path draft = DraftOf(entry);
    if (!Matches(draft, entry)) {
        Files::Delete(draft);
        return false;
    }
    std::error_code error;
    fs::rename(draft, _folder / entry.sha256, error);
    return !error;
}

void ContentCache::Install(std::span<const AssetEntry> entries) const {
    std::set<fs::path> used;
    for (const AssetEntry& entry : entries) {
        used.insert(_folder / entry.sha256);
        World::Get<AssetStore>().AddFile(entry, _folder / entry.sha256);
    }
    std::error_code ignored;
    // This removes drafts too, so downloads must be accepted before Install runs.
    for (const auto& file : fs::directory_iterator(_folder, ignored))
        if (!used.contains(file.path()))
            Files::Delete(file.path());
}
