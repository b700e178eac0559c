#pragma once

#include "engine/scene/Node.h"

// Lets templates name a component. Goes in the component's source file, outside any function.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, name) REGISTER_COMPONENT_NUMBERED(Type, name, __LINE__)
#define REGISTER_COMPONENT_NUMBERED(Type, name, line) REGISTER_COMPONENT_JOINED(Type, name, line)
#define REGISTER_COMPONENT_JOINED(Type, name, line)                                                                    \
    static const bool registered##line = ComponentRegistry::Add<Type>(name)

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
