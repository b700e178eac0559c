/*
 * Turns a press, drag and release on one button into a cast, and draws the aim meanwhile.
 * OnPointerDown starts an aim if the souls suffice, OnDrag only records the finger, OnLateFrame
 * redraws from that record, and OnPointerUp casts or cancels. The gesture lives in _isAiming,
 * _finger and _skillRange. EndAim closes it from either a release or a change of time scale, and
 * after the latter the release finds no aim and casts nothing. The soul gauge runs apart from
 * this, on the hero's data updates.
 */
#include "battle/ui/UI_ActiveSkill.h"

#include "battle/BattleScreens.h"
#include "battle/patterns/SkillRange.h"
#include "battle/skills/Hero.h"
#include "battle/ui/ActiveSkill.h"
#include "battle/ui/ScreenSpace.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UI_ActiveSkill);

namespace {

using Shape = ActiveSkill::Shape;

// One second of aiming lets a tenth of a second of battle pass.
constexpr float AIMING_TIME_SCALE = 0.1f;
// In world units.
constexpr float HERO_MARK_DIAMETER = 5;

} // namespace

bool UI_ActiveSkill::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindImage<Images>();
    _skill = &GetNode().Add<ActiveSkill>();
    GetImage(Images::CharacterSkillIconImage).SetSprite(_skill->SkillData.IconLabel);
    GetText(Objects::CharacterSkillText).SetTextId(_skill->SkillData.Name);

    UI_EventHandler& button = UI_EventHandler::Of(GetObject(Objects::CharacterSkillActiveObject));
    button.OnPointerDownHandler.Subscribe(this, &UI_ActiveSkill::OnPointerDown);
    button.OnDragHandler.Subscribe(this, &UI_ActiveSkill::OnDrag);
    button.OnPointerUpHandler.Subscribe(this, &UI_ActiveSkill::OnPointerUp);
    // A popup has taken over the battle's time, and the aim is given up at no cost.
    Managers::UI().OnTimeScaleChanged.Subscribe(this, [this](int) { EndAim(); });
    Hero().OnPlayerDataUpdated.Subscribe(this, &UI_ActiveSkill::RefreshGauge);
    // Fills the gauge at once instead of waiting for the next player update.
    RefreshGauge();
    return true;
}

// The player and the camera creep on under a resting finger.
void UI_ActiveSkill::OnLateFrame() {
    if (_isAiming)
        ShowAim();
}

void UI_ActiveSkill::RefreshGauge() {
    // The clamp makes a full gauge exactly 1, so the equality tests below hold for any surplus:
    // half the cost gives 0.5 and grey, twice the cost gives 1 and white.
    const float fill = Clamp01(Hero().SoulCount() / ActiveSkill::SOUL_COST);
    const Color light = fill == 1 ? Colors::WHITE : Colors::GREY;
    GetImage(Images::CharacterSkillCircleImage).FillAmount = fill;
    GetImage(Images::CharacterSkillActiveButtonImage).SetColor(light);
    GetImage(Images::CharacterSkillIconImage).SetColor(light);
    GetText(Objects::CharacterSkillText).SetColor(light);
    GetObject(Objects::ReadyObject).SetActive(fill == 1);
}

void UI_ActiveSkill::OnPointerDown(const PointerEvent&) {
    // Comes before the soul check, just as OnPointerUp gives steering back before its own check,
    // so a press without enough souls also ends with steering allowed.
    BattleScreens::AllowSteering(false);
    if (Hero().SoulCount() < ActiveSkill::SOUL_COST)
        return;
    _isAiming = true;
    // Forgets the last drag. Otherwise a plain tap would be taken for an aim at the old place.
    _finger.reset();
    Clock::SetTimeScale(AIMING_TIME_SCALE);
    GetObject(Objects::CharacterSkillRangeObject).SetActive(true);
    if (const Shape shape = _skill->GetShape(); shape == Shape::Dash || shape == Shape::Arrows)
        _skillRange = &SkillRange::ShowOn(Hero().GetNode(), true);
}

void UI_ActiveSkill::OnDrag(const PointerEvent& event) {
    _finger = event.Position;
}

void UI_ActiveSkill::OnPointerUp(const PointerEvent&) {
    BattleScreens::AllowSteering(true);
    if (!_isAiming)
        return;
    // Only an aim that was dragged can be let go over the button.
    const bool cancels = IsOverButton();
    // A tap passes no aim at all. Aim() alone would hide the difference, as it falls back to the
    // hero's position.
    const std::optional<Vec2> aim = _finger ? std::optional(Aim()) : std::nullopt;
    EndAim();
    // Reached by a cast and a cancel alike, but not after an aim that was given up, whose time
    // scale belongs to whoever changed it.
    Clock::SetTimeScale(1);
    if (cancels)
        return;
    _skill->Cast(aim);
    Hero().SetSoulCount(Hero().SoulCount() - ActiveSkill::SOUL_COST);
    GetObject(Images::CharacterSkillRangeImage).LocalScale = Vec2(1);
}

void UI_ActiveSkill::ShowAim() {
    PlayerController& hero = Hero();
    const Vec2 aim = Aim();
    // With a finger down this leads back to the finger's own place on the canvas, and before any
    // drag it puts the reticle over the hero.
    GetImage(Images::CharacterSkillRangeImage).GetRect().MoveTo(ArenaToCanvas().Point(aim));
    GetObject(Images::CharacterSkillCancelImage).SetActive(IsOverButton());
    // Shapes with a line marker need no ring, and over the button the ring gives way to the cancel
    // mark.
    GetObject(Objects::AreaObject).SetActive(!_skillRange && !IsOverButton());

    const std::string effect = fmt::format("Fx_{}", EnumName(_skill->SkillType));
    switch (_skill->GetShape()) {
    case Shape::Field:
        // A field is shown by the reticle itself, grown with the skill's scale.
        GetObject(Objects::AreaObject).SetActive(false);
        // A ScaleMultiplier of 2 draws the reticle at scale 7.
        GetObject(Images::CharacterSkillRangeImage).LocalScale = Vec2(_skill->SkillData.ScaleMultiplier + 5);
        return;
    // Centred on the hero wherever the finger is, as is the shield below; the factor 2 turns the
    // radius into a diameter.
    case Shape::Charge: return ShowArea(effect, hero.Position(), 2 * ActiveSkill::CHARGE_RADIUS, 1);
    case Shape::Shield: return ShowArea(effect, hero.Position(), HERO_MARK_DIAMETER, 1);
    case Shape::Leap:
        return ShowArea(hero.CreatureData->IconLabel, ActiveSkill::WithinArena(aim), HERO_MARK_DIAMETER, 0.62f);
    case Shape::Dash:
    case Shape::Arrows:
        // Until the finger is dragged, the marker and the hero's facing stay as they are.
        // Afterwards both follow the line in each frame.
        if (const Vec2 line = _skill->LineTo(aim); _finger) {
            _skillRange->SetInfo(line, Length(line));
            hero.UpdatePlayerDirection(line);
        }
        return;
    case Shape::None: return;
    }
}

// A ring on the floor, with a pale picture of what will be there.
void UI_ActiveSkill::ShowArea(std::string_view sprite, Vec2 center, float diameter, float previewShare) {
    const Affine toCanvas = ArenaToCanvas();
    RectTransform& area = RectTransform::Of(GetObject(Objects::AreaObject));
    // The size is mapped as a vector and the centre as a point, so that the offset between arena
    // and canvas moves the ring but does not stretch it.
    area.SetSize(toCanvas.Vector(Vec2(diameter)));
    area.MoveTo(toCanvas.Point(center));
    GetImage(Images::PreviewImage).SetSprite(sprite);
    GetObject(Images::PreviewImage).LocalScale = Vec2(previewShare);
}

void UI_ActiveSkill::EndAim() {
    _isAiming = false;
    GetObject(Objects::CharacterSkillRangeObject).SetActive(false);
    GetObject(Images::CharacterSkillCancelImage).SetActive(false);
    // The handle is cleared as the marker is taken out, so a second call finds nothing to destroy.
    // That matters because time scale changes call this with no aim under way.
    if (const SkillRange* marker = std::exchange(_skillRange, nullptr))
        Managers::Resource().Destroy(&marker->GetNode());
}

bool UI_ActiveSkill::IsOverButton() {
    const Rect button = GetImage(Images::CharacterSkillActiveButtonImage).GetRect().WorldRect();
    // Compares a rectangle of the reticle's size, not the bare finger point, so the result can be
    // true while the finger is still beside the button.
    return _finger &&
           button.Overlaps(Rect::Around(*_finger, GetImage(Images::CharacterSkillRangeImage).GetRect().Size()));
}

Vec2 UI_ActiveSkill::Aim() const {
    return _finger ? CanvasToArena().Point(*_finger) : Hero().Position();
}
