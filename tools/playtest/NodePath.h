#pragma once

#include <string>
#include <vector>

class Node;

// Names joined by "/", each searched among the active descendants of the one before. "Name[2]" is the third match,
// and "*[0]" the first active child.
namespace NodePath {

// Null if nothing matches. Throws for a malformed index.
Node* Find(std::string_view path);
std::string Of(const Node& node);

// In the order they are searched: the topmost screen first, and the world last.
std::vector<Node*> ActiveNodes();
// The names of the screens, for a message.
std::string Screens();

} // namespace NodePath
