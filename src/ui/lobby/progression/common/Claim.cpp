/*
 * Pays a material reward and makes it last: the balance changes first, so the save and the upload
 * that follow both come after the grant.
 */
#include "ui/lobby/progression/common/Claim.h"

#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

void Claim::Pay(int materialId, int count) {
    Managers::Game().AddMaterialItem(materialId, count);
    UI_LobbyScene::ShowRewards({Managers::Data().MaterialDic.At(materialId).SpriteName}, {count});
    Settle();
}

void Claim::Settle() {
    Managers::Game().SaveGame();
    if (WebManager* web = WebIfSignedIn())
        web->UserBasicUpdateFromWebServer();
}
