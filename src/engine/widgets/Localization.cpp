/*
 * Stores the text lookup and font of a language and has every label in the current world take them
 * up.
 */
#include "engine/widgets/Localization.h"

#include "engine/scene/World.h"
#include "engine/widgets/Label.h"

namespace {

void LocalizeTree(const Node& node) {
    if (auto* label = node.Get<Label>())
        label->Localize();
    for (const Node* child : node.Children())
        LocalizeTree(*child);
}

} // namespace

void Localization::Set(Lookup lookup, const Font* font) {
    // Both are stored before the walk, because each label reads them back while it localizes.
    _lookup = std::move(lookup);
    _font = font;
    for (const Node* root : World::Current().Roots())
        LocalizeTree(*root);
}
