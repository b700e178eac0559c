/*
 * Empties a node of its children, walking a copy of the list because removal can change the
 * original.
 */
#include "framework/Extension.h"

#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"

void Extension::DestroyChilds(Node& node) {
    for (Node* child : node.CopyChildren())
        Managers::Resource().Destroy(child);
}

void Extension::DestroyChilds2(Node& node) {
    for (Node* child : node.CopyChildren())
        child->Destroy();
}
