/*
 * Fills a price slot from a material id and an amount, and compares the amount with what the game
 * state holds at that moment. The slot doesn't follow later changes, so it needs another Show
 * after a purchase.
 */
#include "ui/inventory/CostSlot.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/FormatText.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(CostSlot);

int CostSlot::Held(int materialId) {
    const GameManager& game = Managers::Game();
    switch (materialId) {
    case Define::ID_GOLD: return game.Gold();
    case Define::ID_DIA: return game.Dia();
    case Define::ID_STAMINA: return game.Stamina();
    default: return game.ItemCount(materialId);
    }
}

bool CostSlot::Init() {
    if (!UI_Base::Init())
        return false;
    BindText<Texts>();
    BindImage<Images>();
    return true;
}

void CostSlot::Show(int materialId, int amount) {
    // An id without a material row leaves the icon as it was.
    if (const auto* material = Managers::Data().MaterialDic.Find(materialId))
        GetImage(Images::CostImage).SetSprite(material->SpriteName);
    const int held = Held(materialId);
    GetText(Texts::CostValueText).SetText(std::to_string(amount));
    // Holding exactly the amount is enough: 20 of 20 reads white, 19 of 20 red.
    GetText(Texts::CostValueText).SetColor(Color::Hex(held < amount ? 0xF3614D : 0xFFFFFF));
    GetText(Texts::HeldValueText).SetText(FormatText("CostSlot_HeldText", held));
}
