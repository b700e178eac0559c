#pragma once

#include "framework/ui/UI_Base.h"

namespace Data {
struct MaterialData;
}

// One cell of a list of materials or rewards: a picture and a count in a grade's frame.
class UI_MaterialItem : public UI_Base {
public:
    bool Init() override;

    // A reward, which sparkles and opens nothing.
    void SetInfo(std::string_view spriteName, int count);
    // A material that the player holds. A tap opens its tool tip under `toolTipParent`.
    void SetInfo(const Data::MaterialData& material, Node& toolTipParent, int count);

private:
    NESTED_ENUM(Objects, GetEffectObject);
    NESTED_ENUM(Buttons, MaterialInfoButton);
    NESTED_ENUM(Texts, ItemCountValueText);
    NESTED_ENUM(Images, MaterialItemImage, MaterialItemBackgroundImage);

    void Fill(const Data::MaterialData* material, std::string_view spriteName, int count);
    void OnClickMaterialInfoButton();

    const Data::MaterialData* _materialData = nullptr;
    Handle<Node> _makeSubItemParents;
};
