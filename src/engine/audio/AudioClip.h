/*
 * Pairs an asset's key with its still-compressed bytes. The two clip types differ only in their
 * TYPE and share one factory.
 */
#pragma once

#include "engine/assets/Asset.h"

// A compressed sound file. It is decoded only when it is played.
class AudioClip : public Asset {
public:
    std::string Key;
    // A view, not a copy: the memory behind it must stay valid for as long as the clip is used.
    std::string_view Bytes;

protected:
    template <class Clip>
    static std::unique_ptr<Clip> Make(const AssetEntry& entry, std::string_view bytes) {
        auto clip = std::make_unique<Clip>();
        clip->Key = entry.key;
        clip->Bytes = bytes;
        return clip;
    }
};

class SoundClip : public AudioClip {
public:
    static constexpr std::string_view TYPE = "sound";
    static auto Load(const AssetEntry& entry, std::string_view bytes) { return Make<SoundClip>(entry, bytes); }
};

class MusicClip : public AudioClip {
public:
    static constexpr std::string_view TYPE = "music";
    static auto Load(const AssetEntry& entry, std::string_view bytes) { return Make<MusicClip>(entry, bytes); }
};
