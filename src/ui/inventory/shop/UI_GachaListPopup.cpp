/*
 * Lists the chances of one chest, grouped by grade. SetInfo stores the chest type, Refresh
 * rebuilds the rows and the sums from the data tables, and only then is the window made active.
 * Closing merely deactivates the node, so the same popup is filled again for the next chest and
 * has to drop its old rows first.
 */
#include "ui/inventory/shop/UI_GachaListPopup.h"

#include "data/DataManager.h"
#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"

namespace {

using Define::EquipmentGrade;

// The position in this array is the index shared by the sums, the row lists, the header images and
// the rate labels. A new grade needs an entry at the same place in each of the three enums in the
// header.
constexpr std::array LISTED_GRADES{EquipmentGrade::Common, EquipmentGrade::Uncommon, EquipmentGrade::Rare,
                                   EquipmentGrade::Epic};

// Takes a fraction of one: 0.0125 becomes "1.25%".
std::string Percent(double rate) {
    return fmt::format("{:.2f}%", rate * 100);
}

} // namespace

// One item of a chest's pool, and its chance.
class UI_GachaRateItem : public UI_Base {
public:
    bool Init() override {
        if (!UI_Base::Init())
            return false;
        BindText<Texts>();
        BindImage<Images>();
        return true;
    }

    void SetInfo(const Data::GachaRateData& rate, const Data::EquipmentData& equipment) {
        GetText(Texts::EquipmentNameValueText).SetTextId(equipment.NameTextID);
        GetText(Texts::EquipmentReteValueText).SetText(Percent(rate.GachaRate));
        GetImage(Images::EquipmentImage).SetSprite(equipment.SpriteName);
        GetImage(Images::BackgroundImage).SetColor(EquipmentUIColors::Of(rate.EquipGrade).Frame);
    }

private:
    NESTED_ENUM(Texts, EquipmentNameValueText, EquipmentReteValueText);
    NESTED_ENUM(Images, EquipmentImage, BackgroundImage);
};

REGISTER_COMPONENT(UI_GachaRateItem);
REGISTER_COMPONENT(UI_GachaListPopup);

bool UI_GachaListPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindImage<GradeItems>();
    BindObject<GradeLists>();
    BindText<GradeRates>();
    BindEvent(Buttons::BackgroundButton, &UI_GachaListPopup::OnClickBackgroundButton, Press::Still);
    return true;
}

void UI_GachaListPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

// Refills before activating, so a window that was hidden does not come back with the previous
// chest's rows.
void UI_GachaListPopup::SetInfo(Define::GachaType gachaType) {
    _gachaType = gachaType;
    Refresh();
    GetNode().SetActive(true);
}

void UI_GachaListPopup::Refresh() {
    const auto* table = Managers::Data().GachaTableDataDic.Find(_gachaType);
    // A chest type without a table leaves the earlier rows and sums as they were.
    if (!table)
        return;
    std::array<double, LISTED_GRADES.size()> sums{};
    // The rows of the last chest go first; otherwise each opening would add to them.
    for (int i = 0; i < std::ssize(LISTED_GRADES); ++i)
        Extension::DestroyChilds(GetObject(EnumAt(GradeLists::CommonGachaRateListObject, i)));
    for (const Data::GachaRateData& rate : table->GachaRateTable) {
        const Data::EquipmentData* equipment = Managers::Data().EquipDataDic.Find(rate.EquipmentID);
        // An item that is missing from the equipment data, or whose grade is not listed, ends up
        // at end() and is skipped. It gets no row and adds nothing to a sum.
        const auto listed =
            equipment ? std::ranges::find(LISTED_GRADES, equipment->EquipmentGrade) : LISTED_GRADES.end();
        if (listed == LISTED_GRADES.end())
            continue;
        const int i = static_cast<int>(listed - LISTED_GRADES.begin());
        // Adds the raw rates and leaves rounding to the label. Three rows of 0.00333 each read
        // 0.33%, yet their header reads 1.00%, not 0.99%.
        sums[i] += rate.GachaRate;
        Node& list = GetObject(EnumAt(GradeLists::CommonGachaRateListObject, i));
        if (auto* row = Managers::UI().MakeSubItem<UI_GachaRateItem>(list, {}, false))
            row->SetInfo(rate, *equipment);
    }
    for (int i = 0; i < std::ssize(LISTED_GRADES); ++i) {
        GetImage(EnumAt(GradeItems::CommonGachaGradeRateItem, i))
            .SetColor(EquipmentUIColors::Of(LISTED_GRADES[i]).Frame);
        GetText(EnumAt(GradeRates::CommonGradeRateValueText, i)).SetText(Percent(sums[i]));
    }
}

// The list stays with the shop, to be shown again.
void UI_GachaListPopup::OnClickBackgroundButton() {
    Managers::Sound().PlayPopupClose();
    GetNode().SetActive(false);
}
