#pragma once

#include "framework/ui/UI_Base.h"

class ActiveSkill;
class SkillRange;

// The button of the warden's own skill, with the soul gauge around it. With enough souls a press slows the battle, a
// drag aims and a release casts; letting go over the button cancels. A tap casts with no aim.
class UI_ActiveSkill : public UI_Base {
public:
    bool Init() override;
    void OnLateFrame() override;

private:
    NESTED_ENUM(Objects, CharacterSkillActiveObject, CharacterSkillRangeObject, CharacterSkillText, ReadyObject,
                AreaObject);
    NESTED_ENUM(Images, CharacterSkillRangeImage, CharacterSkillCircleImage, CharacterSkillActiveButtonImage,
                CharacterSkillIconImage, CharacterSkillCancelImage, PreviewImage);

    void RefreshGauge();
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void ShowAim();
    void ShowArea(std::string_view sprite, Vec2 center, float diameter, float previewShare);
    void EndAim();
    bool IsOverButton();
    Vec2 Aim() const;

    ActiveSkill* _skill = nullptr;
    bool _isAiming = false;
    // Where the finger is on the canvas, once it has been dragged.
    std::optional<Vec2> _finger;
    Handle<SkillRange> _skillRange;
};
