#include "ui/inventory/passes/UI_PassItem.h"

#include "data/DataManager.h"
#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"

REGISTER_COMPONENT(UI_PassItem);

bool UI_PassItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    for (Pass::Track track : EnumValues<Pass::Track>())
        ClickEvent(Child(track, "Button"), Press::Shrinks).Subscribe(this, [this, track] { OnClickReward(track); });
    return true;
}

Node& UI_PassItem::Child(Pass::Track track, std::string_view part) {
    return GetNode().Require(fmt::format("{}PassReward{}", EnumName(track), part));
}

void UI_PassItem::SetInfo(Pass pass, const Pass::Row& row) {
    _pass = pass;
    _row = &row;
    GetText(Texts::AccountLevelValueText).SetText(std::to_string(row.AccountLevel));
    for (Pass::Track track : EnumValues<Pass::Track>()) {
        const auto [id, count] = Pass::RewardOf(row, track);
        Child(track, "ItmeValueText").Get<Label>()->SetText(std::to_string(count));
        if (const Data::MaterialData* material = Managers::Data().MaterialDic.Find(id)) {
            Child(track, "ItmeImage").Get<Image>()->SetSprite(material->SpriteName);
            Child(track, "Frame").Get<Image>()->SetColor(EquipmentUIColors::Of(material->MaterialGrade).Frame);
        }
    }
    Refresh();
}

void UI_PassItem::Refresh() {
    GetObject(Objects::ReachedObject).SetActive(IsReached());
    for (Pass::Track track : EnumValues<Pass::Track>()) {
        const Pass::State state = _pass.StateOf(*_row, track);
        Child(track, "LockObject").SetActive(state == Pass::State::Locked);
        Child(track, "OpenObject").SetActive(state == Pass::State::Open);
        Child(track, "CompleteObject").SetActive(state == Pass::State::Claimed);
    }
}

bool UI_PassItem::HasOpenReward() const {
    for (Pass::Track track : EnumValues<Pass::Track>())
        if (_pass.StateOf(*_row, track) == Pass::State::Open)
            return true;
    return false;
}

void UI_PassItem::OnClickReward(Pass::Track track) {
    if (!_pass.Claim(*_row, track))
        return;
    Refresh();
    const auto [id, count] = Pass::RewardOf(*_row, track);
    if (const Data::MaterialData* material = Managers::Data().MaterialDic.Find(id))
        UI_LobbyScene::ShowRewards({material->SpriteName}, {count});
}
