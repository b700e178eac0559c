/*
 * Finds nodes by a path of names, going through the screens from the topmost down and then the
 * world's roots. Each step collects its matches in search order, and the rest of the path is tried
 * below each of them until one leads to the end. The list of active nodes comes from the same
 * search with an empty name.
 */
#include "playtest/NodePath.h"

#include "engine/core/Strings.h"
#include "engine/widgets/Canvas.h"
#include "playtest/Playtest.h"

#include <unordered_set>

namespace NodePath {

namespace {

constexpr std::string_view ANY_CHILD = "*";

std::vector<Node*> ScreenNodes() {
    std::vector<Node*> screens;
    for (const Canvas* canvas : World::Get<Canvases>().TopmostFirst())
        if (!canvas->IsWorldSpace)
            screens.push_back(&canvas->GetNode());
    return screens;
}

// The active nodes of those trees that have the name, or all of them for an empty name; each only once.
std::vector<Node*> Collect(std::span<Node* const> trees, std::string_view name) {
    std::vector<Node*> nodes;
    std::unordered_set<Node*> seen;
    const auto take = [&](Node& node) {
        if ((name.empty() || node.Name() == name) && seen.insert(&node).second)
            nodes.push_back(&node);
        // Saying no to each node keeps the search going through the whole tree.
        return false;
    };
    for (Node* tree : trees)
        if (tree->IsActive())
            tree->FindIf(take, false);
    return nodes;
}

// A screen can turn up again below a root. Collect keeps the first sighting, so its nodes hold
// their place before the world.
std::vector<Node*> AllTrees() {
    auto trees = ScreenNodes();
    const auto roots = World::Current().Roots();
    trees.insert(trees.end(), roots.begin(), roots.end());
    return trees;
}

std::vector<Node*> Matches(std::span<Node* const> trees, std::string_view step) {
    const size_t bracket = step.find('[');
    const std::string_view name = step.substr(0, bracket);
    std::vector<Node*> matches;
    if (name == ANY_CHILD)
        std::copy_if(trees.begin(), trees.end(), std::back_inserter(matches), [](Node* n) { return n->IsActive(); });
    else
        matches = Collect(trees, name);
    if (bracket == std::string_view::npos)
        return matches;

    // For "Slot[2]" the bracket is at 4 and the size is 7, so one character is read from 5 on:
    // "2". An index past the last match is no error but finds nothing, so a caller can wait for
    // it.
    const auto index = Strings::ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!step.ends_with(']') || !index || *index < 0)
        Playtest::Fail("{} has a malformed index", step);
    return *index < std::ssize(matches) ? std::vector{matches[*index]} : std::vector<Node*>();
}

// Goes back to the next match if the steps below one lead nowhere. An index counts below a single
// match: "A/B[1]" is the second B under one A, not the second over all of them.
Node* Follow(std::span<Node* const> trees, std::span<const std::string_view> steps) {
    for (Node* match : Matches(trees, steps.front()))
        if (Node* found = steps.size() == 1 ? match : Follow(match->Children(), steps.subspan(1)))
            return found;
    return nullptr;
}

} // namespace

Node* Find(std::string_view path) {
    const auto steps = Strings::Split(path, '/');
    return steps.empty() ? nullptr : Follow(AllTrees(), steps);
}

std::string Of(const Node& node) {
    return node.Parent() ? Of(*node.Parent()) + '/' + node.Name() : node.Name();
}

std::vector<Node*> ActiveNodes() {
    return Collect(AllTrees(), {});
}

std::string Screens() {
    std::string names;
    for (const Node* screen : ScreenNodes())
        names += (names.empty() ? "" : ", ") + screen->Name();
    return names.empty() ? "nothing" : names;
}

} // namespace NodePath
