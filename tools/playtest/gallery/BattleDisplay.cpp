// The display of a battle, the level-up choice, the soul shop, and every warden's aim and cast.

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/ActiveSkill.h"
#include "engine/core/Clock.h"
#include "engine/widgets/RectTransform.h"
#include "playtest/BattleStaging.h"
#include "playtest/Gallery.h"
#include "playtest/bot/Autoplayer.h"

namespace {

using Kind = InputEvent::Kind;

// Warden ids are consecutive, so the first one and the count cover 201001 to 201011.
constexpr int FIRST_WARDEN = 201001;
constexpr int WARDENS = 11;

// Presses and drags in ten steps of 0.03 seconds, so the game sees a movement of 0.3 seconds and
// not a jump. The finger stays down on return, which lets a picture show the held state; call
// Release to end the gesture.
void Hold(Playtest& game, Vec2 fromPixel, Vec2 toPixel) {
    Playtest::Point(Kind::PointerDown, fromPixel);
    for (int step = 1; step <= 10; ++step) {
        Playtest::Point(Kind::PointerMove, Lerp(fromPixel, toPixel, step / 10.f));
        game.Run(0.03f);
    }
}

void Release() {
    // Lifting at the current position keeps the end of the drag as the aim.
    Playtest::Point(Kind::PointerUp, World::Get<Input>().PointerPosition());
}

} // namespace

GALLERY_ALONE("Battle_Display") {
    BattleStaging::Start(game, 2);
    // Far from a level-up, whose choice would cover the display while the finger is held.
    Autoplayer(game).Play(300, [] {
        // Stops in the sixth wave, as the index counts from zero, and only while time runs at
        // normal speed.
        return Managers::Game().BattleWaveIndex() == 5 && Clock::TimeScale() == 1 && Hero().ExpRatio() < 0.8f;
    });
    Hero().SetSoulCount(70);
    Hold(game, Playtest::ToPixel({290, 1560}), Playtest::ToPixel({360, 1490}));
    gallery.Save("Fight");

    BattleStaging::Start(game, 2);
    game.Execute("player health 100000\nplayer souls 120\nspawn 204001 1 12 13\nrun 1\ntimer 3.9\nrun 0.5");
    gallery.Save("WaveAlarm");
    game.Execute("wave 10\nrun 3\ntimer 10.9\nrun 0.5");
    gallery.Save("BossAlarm");
}

GALLERY_ALONE("Battle_SkillChoice") {
    BattleStaging::Start(game, 2);
    game.Execute("calm\nrun 1\nplayer exp 40\nrun 1");
    gallery.Save("Early");
    game.Tap("SkillCardSelectListObject/*[0]");

    BattleStaging::FillSlots();
    SkillBook& book = *Hero().Skills;
    // The first active skill stays at level 5 while the others reach 6, which leaves that one with
    // a step to take in the choice.
    for (const SkillBase* skill : book.ActivatedSkills())
        BattleStaging::Learn(skill->SkillType, skill == book.ActivatedSkills().front() ? 5 : 6);
    // The last support skill is renamed to the one in the first active skill's category, pairing
    // the two for the evolution picture. FillSlots has to run before this, because both lists are
    // read at their ends, and the category text must be a valid SupportSkillName.
    book.SupportSkills.back().SupportSkillName =
        ParseEnum<Define::SupportSkillName>(book.ActivatedSkills().front()->SkillData.Category).value();
    Hero().Stats().SkillRefreshCount = 0;
    game.Execute("player exp 2000\nrun 1");
    gallery.Save("Evolution");
}

GALLERY_ALONE("Battle_SoulShop") {
    BattleStaging::Start(game, 2);
    // The commands run in order: the slots are filled and the souls given before the shop is
    // opened in the next script.
    game.Execute("calm\nfill-slots\nplayer souls 1100\nrun 1");
    gallery.Save("Unlocked");
    game.Execute("tap SoulShopLeadButton\ntap LockToggle[1]\ntap UI_SupportCardItem[0]\nrun 0.5");
    gallery.Save("Offers");
    game.Execute("tap SupportSkillListButton\nrun 0.5\ntap SupportSkillButton[5]\nrun 0.5");
    gallery.Save("Owned");
}

GALLERY_ALONE("Battle_ActiveSkill") {
    for (int warden = FIRST_WARDEN; warden < FIRST_WARDEN + WARDENS; ++warden) {
        BattleStaging::ChooseWarden(warden);
        BattleStaging::Start(game, 2);
        game.Execute("calm\nrun 1\nplayer attack 1\nplayer souls 100\nspawn 202001 24 6 14\nrun 0.4");
        // The button is looked up again for each warden, because every pass starts a new battle.
        Node& button = game.WaitFor("CharacterSkillActiveObject");
        const ActiveSkill& skill = *button.GetInParents<ActiveSkill>();
        const Vec2 buttonPixel = RectTransform::Of(button).ScreenRect().Center();
        if (warden == FIRST_WARDEN) {
            // This drag ends only 15 pixels left of and 15 above or below the centre, too short to
            // count as aiming. It is taken for the first warden alone, and the finger is lifted
            // before the aiming drag begins.
            Hold(game, buttonPixel, buttonPixel + Vec2(-15, 15));
            gallery.Save("Cancel");
            Release();
        }
        Hold(game, buttonPixel, Playtest::ToPixel({400, 660}));
        gallery.Save(fmt::format("{}_Aim", EnumName(skill.SkillType)));
        Release();
        // A field is pictured 0.7 seconds after the release, other shapes after 0.22.
        game.Run(skill.GetShape() == ActiveSkill::Shape::Field ? 0.7f : 0.22f);
        gallery.Save(fmt::format("{}_Cast", EnumName(skill.SkillType)));
    }
}
