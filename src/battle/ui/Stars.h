#pragma once

#include "data/Define.h"
#include "engine/scene/Node.h"

// Lights the first so many of a row of six marks, which a screen binds as consecutive members from `first` on and
// reaches through `objectOf`.
template <class ObjectOf, class Member>
void LightStars(const ObjectOf& objectOf, Member first, int count) {
    for (int mark = 0; mark < Define::MAX_SKILL_LEVEL; ++mark)
        objectOf(static_cast<Member>(static_cast<int>(first) + mark)).SetActive(mark < count);
}
