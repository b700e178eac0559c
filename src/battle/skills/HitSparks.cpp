/*
 * Emits a burst at the point of a hit from every particle layer of the skill's shared copy. Show
 * builds that copy on first use and again once its Root handle has gone null. The layer pointers
 * are raw and belong to Root's children, so they may be used only after Root has been checked.
 */
#include "battle/skills/HitSparks.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"

void HitSparks::Show(Define::SkillType type, bool isEvolved, Vec2 position) {
    Source& source = _sources[{type, isEvolved}];
    // The copy goes with its scene.
    if (!source.Root && !source.IsMissing)
        source = MakeSource(type, isEvolved);
    if (!source.Root)
        return;
    for (ParticleSystem* layer : source.Layers)
        layer->Emit(position, layer->Settings.Burst);
}

HitSparks::Source HitSparks::MakeSource(Define::SkillType type, bool isEvolved) {
    const std::string name(EnumName(type));
    const Template* look = isEvolved ? Managers::Resource().Load<Template>(name + "EvolvedHit") : nullptr;
    if (!look)
        look = Managers::Resource().Load<Template>(name + "Hit");
    Node* root = look ? look->Instantiate() : nullptr;
    // Remembering the failure spares later hits of this skill another template lookup.
    if (!root)
        return {.IsMissing = true};

    Source source{.Root = root};
    for (const Node* child : root->Children())
        if (auto* layer = child->Get<ParticleSystem>())
            source.Layers.push_back(layer);
    return source;
}
