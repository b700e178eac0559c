#pragma once

#include "data/Define.h"
#include "engine/core/Math.h"
#include "engine/scene/System.h"

#include <map>

class Node;
class ParticleSystem;

// The sparks where skills strike. All the hits of one skill go through a single copy of its template, "<Type>Hit" or
// "<Type>EvolvedHit", whose particle limits bound the cost however many monsters are hit. A skill without such a
// template strikes no sparks, and one without the second uses the first.
class HitSparks : public System {
public:
    void Show(Define::SkillType type, bool isEvolved, Vec2 position);

private:
    struct Source {
        bool IsMissing = false;
        Handle<Node> Root;
        std::vector<ParticleSystem*> Layers;
    };

    static Source MakeSource(Define::SkillType type, bool isEvolved);

    std::map<std::pair<Define::SkillType, bool>, Source> _sources;
};
