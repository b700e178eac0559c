#include "ui/inventory/shop/UI_GachaListPopup.h"

#include "data/DataManager.h"
#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"

namespace {

std::string Percent(double rate) {
    return fmt::format("{:.2f}%", rate * 100);
}

} // namespace

// One item of a chest's pool, and its chance.
class UI_GachaRateItem : public UI_Base {
public:
    void SetInfo(const Data::GachaRateData& rate, const Data::EquipmentData& equipment) {
        GetNode().Require<Label>("EquipmentNameValueText").SetTextId(equipment.NameTextID);
        GetNode().Require<Label>("EquipmentReteValueText").SetText(Percent(rate.GachaRate));
        GetNode().Require<Image>("EquipmentImage").SetSprite(equipment.SpriteName);
        GetNode().Require<Image>("BackgroundImage").SetColor(EquipmentUIColors::Of(rate.EquipGrade).Frame);
    }
};

REGISTER_COMPONENT(UI_GachaRateItem);
REGISTER_COMPONENT(UI_GachaListPopup);

bool UI_GachaListPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    return true;
}

void UI_GachaListPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_GachaListPopup::SetInfo(Define::GachaType gachaType) {
    using enum Define::EquipmentGrade;
    for (Define::EquipmentGrade grade : {Common, Uncommon, Rare, Epic})
        ShowGrade(gachaType, grade);
}

void UI_GachaListPopup::ShowGrade(Define::GachaType gachaType, Define::EquipmentGrade grade) {
    const auto named = [grade](std::string_view suffix) { return fmt::format("{}{}", EnumName(grade), suffix); };
    Node& list = GetNode().Require(named("GachaRateListObject"));
    Extension::DestroyChilds(list);
    double sum = 0;
    for (const Data::GachaRateData& rate : Managers::Data().GachaTableDataDic.At(gachaType).GachaRateTable) {
        const Data::EquipmentData* equipment = Managers::Data().EquipDataDic.Find(rate.EquipmentID);
        if (!equipment || equipment->EquipmentGrade != grade)
            continue;
        sum += rate.GachaRate;
        if (auto* row = Managers::UI().MakeSubItem<UI_GachaRateItem>(list, {}, false))
            row->SetInfo(rate, *equipment);
    }
    GetNode().Require<Image>(named("GachaGradeRateItem")).SetColor(EquipmentUIColors::Of(grade).Frame);
    GetNode().Require<Label>(named("GradeRateValueText")).SetText(Percent(sum));
}
