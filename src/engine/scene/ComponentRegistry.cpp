/*
 * Holds the tables of component factories and finishers, which Template reads while it builds a
 * copy.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Strings.h"

namespace {

// Being built at the first call, the table is ready whichever source file's static registration
// runs first.
StringMap<ComponentRegistry::Factory>& Factories() {
    static StringMap<ComponentRegistry::Factory> factories;
    return factories;
}

std::vector<ComponentRegistry::Finisher>& Finishers() {
    static std::vector<ComponentRegistry::Finisher> finishers;
    return finishers;
}

} // namespace

// The first factory of a name stays: a duplicate changes nothing and gives false.
bool ComponentRegistry::Add(std::string_view name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

bool ComponentRegistry::AddFinisher(Finisher finisher) {
    Finishers().push_back(finisher);
    return true;
}

void ComponentRegistry::Finish(Node& node, const Markup& element) {
    for (const Finisher finisher : Finishers())
        finisher(node, element);
}
