#pragma once

#include "engine/scene/Node.h"

// Lets templates name a component. Goes in the component's source file, outside any function.
#define REGISTER_COMPONENT(Type) static const bool registered##Type = ComponentRegistry::Add<Type>(#Type)

// The component types that can be made by name. It is filled before main and never changes afterwards.
class ComponentRegistry {
public:
    using Factory = Component& (*)(Node&);

    template <class T>
    static bool Add(std::string_view name) {
        return Add(name, [](Node& node) -> Component& { return node.Add<T>(); });
    }

    static bool Add(std::string_view name, Factory factory);
    // Null for an unknown name.
    static Factory Find(std::string_view name);

    // A finisher reads attributes that any element may have. It sees each node of a new copy of a template, parents
    // first, once the whole tree exists.
    using Finisher = void (*)(Node&, const Markup&);
    static bool AddFinisher(Finisher finisher);
    static void Finish(Node& node, const Markup& element);
};
