#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Strings.h"

namespace {

StringMap<ComponentRegistry::Factory>& Factories() {
    static StringMap<ComponentRegistry::Factory> factories;
    return factories;
}

} // namespace

bool ComponentRegistry::Add(std::string_view name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}
