#pragma once

#include "framework/ui/UI_Base.h"

namespace Data {
struct CreatureData;
struct MaterialData;
struct SupportSkillData;
} // namespace Data

// A bubble above a cell with the picture, name and description of what the cell shows. Any tap closes it.
// Make it with MakeSubItem under the node whose rectangle is given as `canvas`; it stays within that one's sides.
class UI_ToolTipItem : public UI_Base {
public:
    bool Init() override;

    void SetInfo(const Data::MaterialData& material, RectTransform& target, RectTransform& canvas);
    void SetInfo(const Data::CreatureData& creature, RectTransform& target, RectTransform& canvas);
    void SetInfo(const Data::SupportSkillData& skill, RectTransform& target, RectTransform& canvas);

private:
    NESTED_ENUM(Images, TargetImage, BackgroundImage, TailImage);
    NESTED_ENUM(Buttons, CloseButton);
    NESTED_ENUM(Texts, TargetNameText, TargetDescriptionText);

    // Without a name, only the description is shown.
    void Fill(std::string_view sprite, const std::string& nameId, const std::string& descriptionId, Color frame);
    void ToolTipPosSet(RectTransform& target, RectTransform& canvas);
    void OnClickCloseButton();
};
