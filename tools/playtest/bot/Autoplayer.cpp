#include "playtest/bot/Autoplayer.h"

#include "battle/skills/Hero.h"
#include "battle/ui/ActiveSkill.h"
#include "battle/ui/SoulShopItems.h"
#include "battle/ui/UI_Joystick.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerRouter.h"
#include "framework/ui/UIManager.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"
#include "playtest/bot/CardValues.h"
#include "playtest/bot/Tactics.h"

namespace {

using Kind = InputEvent::Kind;

// How long the bot keeps to a decision.
constexpr float REACTION_SECONDS = 0.1f;
constexpr float POPUP_PATIENCE = 90;
// Below this value a hand is worth a free refresh.
constexpr float POOR_HAND = 45;
// With so many souls the shop has something affordable more often than not.
constexpr float SHOPPING_SOULS = 240;

// What gets past the other popups, in the order it is tried. A tutorial takes a tap anywhere.
constexpr std::string_view WAYS_ON[] = {"CloseButton", "ResumeButton", "BackgroundButton"};

Node* Shown(std::string_view name) {
    return Managers::UI().Root().Find(name, false);
}

Vec2 PixelOf(Node& node) {
    return RectTransform::Of(node).ScreenRect().Center();
}

} // namespace

Autoplayer::Outcome Autoplayer::Play(float seconds, const std::function<bool()>& stop) {
    const GameManager& state = Managers::Game();
    if (!_game.RunUntil([&] { return state.Player && state.CurrentMap; }))
        Playtest::Fail("no battle is running; in sight: {}", NodePath::Screens());

    const double end = Clock::RealTime() + seconds;
    _lastRunningTime = Clock::RealTime();
    while (!state.IsGameEnd && Clock::RealTime() < end && !(stop && stop()))
        Act();
    Lift();
    if (!state.IsGameEnd)
        return Outcome::Stopped;
    return Shown("UI_GameResultPopup") ? Outcome::Won : Outcome::Lost;
}

void Autoplayer::Act() {
    if (UI_Popup* popup = Managers::UI().TopShownPopup()) {
        if (Clock::RealTime() - _lastRunningTime > POPUP_PATIENCE)
            Playtest::Fail("the bot cannot get past {}", popup->GetNode().Name());
        Lift();
        AnswerPopup(popup->GetNode());
    } else {
        _lastRunningTime = Clock::RealTime();
        if (Managers::UI().IsActiveSoulShop())
            Tap(Shown("SoulShopCloseButton"));
        else if (Steers && !Shop() && !Cast())
            Steer();
    }
    _game.Run(REACTION_SECONDS);
}

// The finger comes down where a fixed stick rests, which suits a flexible one as well.
void Autoplayer::Steer() {
    auto* joystick = Managers::UI().Root().GetInChildren<UI_Joystick>(false);
    // A pause or a scene change has taken the touch away.
    if (!joystick || (_isSteering && Managers::Game().MoveDir() == Vec2(0)))
        Lift();
    if (!joystick)
        return;
    const auto pixelAt = [&](Vec2 deflection) {
        return Canvas::ToPixels().Point(joystick->RestingPlace() + deflection * joystick->Radius());
    };
    if (!std::exchange(_isSteering, true))
        Playtest::Point(Kind::PointerDown, pixelAt(Vec2(0)));

    const Tactics::Move move = Tactics::ChooseMove(_heading);
    _heading = move.Deflection;
    Playtest::Point(Kind::PointerMove, pixelAt(move.Deflection));
    if (move.Rolls)
        Playtest::Point(Kind::PointerMove, pixelAt(Normalized(move.Deflection) * 2.f));
}

void Autoplayer::Lift() {
    if (!std::exchange(_isSteering, false))
        return;
    Playtest::Point(Kind::PointerUp, World::Get<Input>().PointerPosition());
    _game.RunFrame();
}

bool Autoplayer::Cast() {
    if (Hero().SoulCount() < ActiveSkill::SOUL_COST)
        return false;
    Node& button = *Shown("CharacterSkillActiveObject");
    const std::optional<Vec2> aim = Tactics::ChooseAim(*button.GetInParents<ActiveSkill>());
    if (!aim)
        return false;
    Lift();
    _game.Drag(PixelOf(button), Camera::WorldToScreen().Point(*aim), REACTION_SECONDS);
    return true;
}

// Buys the best offers that it can pay for, when the shop's button invites it. A later turn closes the shop, since a
// level-up may cover it first.
bool Autoplayer::Shop() {
    Node* invitation = Hero().SoulCount() >= SHOPPING_SOULS ? Shown("SoulShopLeadButton") : nullptr;
    if (!invitation)
        return false;
    Lift();
    if (!Tap(invitation) || !Managers::UI().IsActiveSoulShop())
        return true;
    _game.Run(0.2f);
    std::vector<Node*> cards = Shown("SupportSkillCardListObject")->CopyChildren();
    const auto value = [](const Node* card) { return CardValues::Of(card->Get<UI_SupportCardItem>()->Support()); };
    std::stable_sort(cards.begin(), cards.end(), [&](Node* a, Node* b) { return value(a) > value(b); });
    for (Node* card : cards)
        Tap(card);
    return true;
}

void Autoplayer::AnswerPopup(Node& popup) {
    if (popup.Name() == "UI_SkillSelectPopup")
        return ChooseCard(popup);
    // An elite's box is opened, unless its picture gives it away as a mimic.
    if (const Node* box = popup.Find("GatchaBox", false)) {
        const bool isMimic = box->Get<Image>()->GetSprite() == Sprite::Find("Box_05_1");
        Tap(popup.Find(isMimic ? "ActtackButton" : "OpenButton", false));
        return;
    }
    for (const std::string_view name : WAYS_ON)
        if (Tap(popup.Find(name, false)))
            return;
    if (popup.Name().starts_with("UI_Tutorial"))
        _game.TapPixel(Playtest::ToPixel({540, 100}));
}

void Autoplayer::ChooseCard(Node& popup) {
    const auto hand = popup.Require("SkillCardSelectListObject").Children();
    Node* best = *std::max_element(hand.begin(), hand.end(),
                                   [](Node* a, Node* b) { return CardValues::Of(*a) < CardValues::Of(*b); });
    const bool refreshes = CardValues::Of(*best) < POOR_HAND && Hero().Stats().SkillRefreshCount > 0;
    if (RectTransform::Of(*hand.back()).Offset() == Vec2(0))
        Tap(refreshes ? popup.Find("CardRefreshButton") : best);
}

// Says whether the node was there to be tapped.
bool Autoplayer::Tap(Node* node) {
    if (!node)
        return false;
    const Rect box = RectTransform::Of(*node).ScreenRect();
    // A backdrop is free only near its edge.
    for (const Vec2 pixel : {box.Center(), Vec2(box.Center().x, box.Min.y + 2)})
        if (World::Get<PointerRouter>().TapTarget(pixel) == node) {
            _game.TapPixel(pixel);
            return true;
        }
    return false;
}
