#pragma once

#include "data/Define.h"

class Node;
class SkillBase;

// Makes the skill of that type on the creature's node or, for the kinds with a body of their own, from the template
// of the type's name under it. Logs and gives null if it cannot.
SkillBase* CreateSkill(Define::SkillType type, Node& creature);
