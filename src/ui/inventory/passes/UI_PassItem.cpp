/*
 * Draws one level of a pass with its rewards and claims a reward when it is tapped. SetInfo fills
 * in what is fixed for the row and then calls Refresh, which sets the marks that follow the game
 * state and can be repeated whenever that changes. SetInfo has to come first, because the other
 * methods read `_row`.
 */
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
    BindButton<RewardButtons>();
    BindText<RewardCounts>();
    BindImage<RewardImages>();
    BindImage<RewardFrames>();
    BindObject<LockMarks>();
    BindObject<OpenMarks>();
    BindObject<CompleteMarks>();
    // Each handler captures its own copy of the track, since the loop variable is gone by the time
    // of a tap.
    for (Pass::Track track : EnumValues<Pass::Track>())
        BindEvent(Of(RewardButtons::FreePassRewardButton, track), [this, track] { OnClickReward(track); });
    return true;
}

void UI_PassItem::SetInfo(Pass pass, const Pass::Row& row) {
    _pass = pass;
    _row = &row;
    GetText(Texts::AccountLevelValueText).SetText(std::to_string(row.AccountLevel));
    for (Pass::Track track : EnumValues<Pass::Track>()) {
        const auto [id, count] = Pass::RewardOf(row, track);
        GetText(Of(RewardCounts::FreePassRewardItmeValueText, track)).SetText(std::to_string(count));
        // A reward whose material is not in the table still shows its count, but its image and
        // frame are left as they were.
        if (const Data::MaterialData* material = Managers::Data().MaterialDic.Find(id)) {
            GetImage(Of(RewardImages::FreePassRewardItmeImage, track)).SetSprite(material->SpriteName);
            GetImage(Of(RewardFrames::FreePassRewardFrame, track))
                .SetColor(EquipmentUIColors::Of(material->MaterialGrade).Frame);
        }
    }
    Refresh();
}

void UI_PassItem::Refresh() {
    GetObject(Objects::ReachedObject).SetActive(IsReached());
    for (Pass::Track track : EnumValues<Pass::Track>()) {
        // The states exclude one another, so exactly one of the three marks is active for each
        // track.
        const Pass::State state = _pass.StateOf(*_row, track);
        GetObject(Of(LockMarks::FreePassRewardLockObject, track)).SetActive(state == Pass::State::Locked);
        GetObject(Of(OpenMarks::FreePassRewardOpenObject, track)).SetActive(state == Pass::State::Open);
        GetObject(Of(CompleteMarks::FreePassRewardCompleteObject, track)).SetActive(state == Pass::State::Claimed);
    }
}

bool UI_PassItem::HasOpenReward() const {
    for (Pass::Track track : EnumValues<Pass::Track>())
        if (_pass.StateOf(*_row, track) == Pass::State::Open)
            return true;
    return false;
}

void UI_PassItem::OnClickReward(Pass::Track track) {
    // Claim tests the state again, so a tap on a locked or claimed reward ends here with nothing
    // granted or shown.
    if (!_pass.Claim(*_row, track))
        return;
    Refresh();
    const auto [id, count] = Pass::RewardOf(*_row, track);
    if (const Data::MaterialData* material = Managers::Data().MaterialDic.Find(id))
        UI_LobbyScene::ShowRewards({material->SpriteName}, {count});
}
