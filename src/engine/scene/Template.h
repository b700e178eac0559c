#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Markup.h"

class Node;

// A tree of nodes and components that can be made any number of times. docs/templates.md describes the format.
class Template : public Asset {
public:
    static constexpr std::string_view TYPE = "template";
    static std::unique_ptr<Template> Load(const AssetEntry& entry, std::string_view bytes);

    // Throws for malformed XML.
    Template(std::string name, std::string_view xml);

    const std::string& Name() const { return _name; }

    // A new copy, named like the template. The whole tree exists before any hook runs. A faulty template logs its
    // file and line and gives null.
    Node* Instantiate(Node* parent = nullptr) const;

private:
    std::string _name;
    Markup _root;
    mutable bool _isChecked = false;
};
