#pragma once

#include "engine/scene/Node.h"

// Lights the first so many of a row of stars, each of which has a child named StarOn.
inline void LightStars(const Node& row, int count) {
    for (Node* star : row.Children())
        star->Require("StarOn").SetActive(star->SiblingIndex() < count);
}
