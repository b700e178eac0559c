#pragma once

#include "framework/ui/UI_Base.h"

namespace Data {
struct CreatureData;
}

// A monster that appears in a stage. A tap opens its tool tip.
class UI_MonsterInfoItem : public UI_Base {
public:
    bool Init() override;
    // The cell hides itself if there is no such creature.
    void SetInfo(int monsterId, int level, Node& makeSubItemParents);

private:
    NESTED_ENUM(Buttons, MonsterInfoButton);
    NESTED_ENUM(Texts, MonsterLevelValueText);
    NESTED_ENUM(Images, MonsterImage);

    void OnClickMonsterInfoButton();

    const Data::CreatureData* _creature = nullptr;
    Handle<Node> _makeSubItemParents;
};
