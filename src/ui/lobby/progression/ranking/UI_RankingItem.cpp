/*
 * Fills one row of a ranking board from a ranker's data and the place that the caller has counted.
 * The place decides between medal and number, and the name decides whether the row is marked as
 * the player's own.
 */
#include "ui/lobby/progression/ranking/UI_RankingItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_RankingItem);

namespace {

constexpr int MEDALS = 3;

} // namespace

bool UI_RankingItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    return true;
}

void UI_RankingItem::SetInfo(const WebPacket::RankerData& ranker, int ranking) {
    // Place 3 shows the sprite "Ranker_3" and no number; place 4 shows "4" and no medal.
    const bool hasMedal = ranking <= MEDALS;
    GetText(Texts::RankingText).SetText(std::to_string(ranking));
    GetObject(Texts::RankingText).SetActive(!hasMedal);
    GetObject(Images::RankerIconImage).SetActive(hasMedal);
    if (hasMedal)
        GetImage(Images::RankerIconImage).SetSprite(fmt::format("Ranker_{}", ranking));

    // Another player's game may have a character that this one has not.
    const bool hasPicture = Managers::Resource().Load<Sprite>(ranker.CharacterIcon);
    // The picture "Character_Icon" stands in for one that cannot be loaded.
    GetImage(Images::CharacterIconImage).SetSprite(hasPicture ? ranker.CharacterIcon : "Character_Icon");
    GetText(Texts::RankingNameText).SetPlainText(ranker.username);
    GetText(Texts::RankingScoreText).SetText(std::to_string(ranker.score));
    // Names are compared in lower case, so "PLAYER1" on the board marks the row of a player called
    // "Player1".
    GetObject(Objects::OwnRowObject)
        .SetActive(Unicode::ToLower(ranker.username) == Unicode::ToLower(Managers::Game().UserName));
}
