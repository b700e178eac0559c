#pragma once

#include "engine/core/Record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One line of the catalogue that the bake writes.
struct AssetEntry {
    std::string key;
    std::string type;
    // Relative to the catalogue's folder.
    std::string path;
    std::vector<std::string> labels;
    int64_t size = 0;
    std::string sha256;

    // Sprites only, in the units they were drawn in. The border is left, top, right, bottom.
    float width = 0;
    float height = 0;
    std::array<float, 4> border{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::string atlas;

    FIELDS(key, type, path, labels, size, sha256, width, height, border, pivot, atlas);
};

struct Catalogue {
    static constexpr const char* FILE_NAME = "catalogue.json";

    std::vector<AssetEntry> assets;
    FIELDS(assets);
};

// The base of whatever the AssetStore hands out. Each kind names the catalogue type it reads, and how:
//     static constexpr std::string_view TYPE = "text";
//     static std::unique_ptr<TextAsset> Load(const AssetEntry& entry, std::string_view bytes);   // may throw
// The bytes last as long as the asset does.
class Asset {
public:
    virtual ~Asset() = default;
};

class TextAsset : public Asset {
public:
    static constexpr std::string_view TYPE = "text";
    static std::unique_ptr<TextAsset> Load(const AssetEntry&, std::string_view bytes) {
        auto asset = std::make_unique<TextAsset>();
        asset->Text = bytes;
        return asset;
    }

    std::string_view Text;
};
