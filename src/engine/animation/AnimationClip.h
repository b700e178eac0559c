#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <string>

class Markup;
class Node;

// Keyed changes to the nodes of one tree, and events at fixed times. See Animator for the markup.
class AnimationClip {
public:
    struct Cue {
        float Time;
        std::string Name;
    };

    explicit AnimationClip(const Markup& markup);

    // Sets every animated property under `root` to its value at that time.
    void Apply(Node& root, float time);

    std::string Name;
    float Length = 0;
    bool Loops = false;
    // The clip that follows this one, if any.
    std::string Next;
    std::vector<Cue> Cues;

private:
    template <class T>
    struct Curve {
        struct Key {
            float Time;
            T Value;
            Ease Easing;
        };

        void Read(const Markup& key, const char* attribute, float time, Ease ease);
        T At(float time) const;
        explicit operator bool() const { return !Keys.empty(); }

        std::vector<Key> Keys;
    };

    struct Track {
        void Read(const Markup& key, float time);
        void Apply(Node& node, float time) const;

        std::string NodeName;
        Handle<Node> Target;
        Curve<Vec2> Position, Scale;
        Curve<float> Rotation, Alpha, Fill;
        Curve<Color> Tint;
        Curve<bool> Active;
        Curve<std::string> SpriteKey;
    };

    std::vector<Track> _tracks;
};
