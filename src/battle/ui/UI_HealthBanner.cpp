/*
 * Shows one monster's name, portrait and health, and slides the bar from its present value to the
 * new share on each report.
 */
#include "battle/ui/UI_HealthBanner.h"

#include "battle/creatures/MonsterController.h"
#include "data/CreatureData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

REGISTER_COMPONENT(UI_HealthBanner);

bool UI_HealthBanner::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    return true;
}

void UI_HealthBanner::Show(const MonsterController& monster) {
    // Runs before the early return, so a dead monster hides the banner and a living one brings it
    // back.
    GetNode().SetActive(!monster.IsDead());
    if (monster.IsDead())
        return;
    GetText(Objects::NameValueText).SetTextId(monster.CreatureData->DescriptionTextID);
    GetImage(Objects::PortraitImage).SetSprite(monster.CreatureData->IconLabel);

    auto& bar = Get<Slider>(Objects::HpSliderObject);
    // Stops the last glide, or two would write to the same bar. The new one starts from what is
    // seen: a bar at 0.8 and a monster with 30 of 60 health glide to 0.5.
    Tween::KillAll(bar);
    Tween::Value(bar, bar.Value(), monster.Hp() / monster.MaxHp(), 0.2f, [&bar](float value) {
        bar.SetValue(value);
    }).SetEase(Ease::Linear);
}
