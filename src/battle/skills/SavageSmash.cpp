/*
 * Turns the node to the player's facing at each cast, shows as many swings as the row asks for and
 * hides them after _swingSeconds.
 */
#include "battle/skills/SavageSmash.h"

#include "battle/skills/Hero.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(SavageSmash);

void SavageSmash::Configure(const Markup& markup) {
    _swingSeconds = markup.Require<float>("seconds");
}

void SavageSmash::OnChangedSkillData() {
    GetNode().LocalScale = Vec2(SkillData.ScaleMultiplier);
    ShowForm(GetNode());
}

void SavageSmash::DoSkillJob() {
    GetNode().SetPosition(Hero().PlayerCenterPos());
    GetNode().SetRotation(AngleOf(Hero().PlayerDirection()));
    // The form is chosen once per cast, so a level gained during the swing cannot make CoSwing
    // hide the wrong children.
    StartRoutine(CoSwing(GetNode().Require(IsEvolved() ? "Evolved" : "Normal")));
}

Routine SavageSmash::CoSwing(Node& swings) {
    int left = SkillData.NumProjectiles;
    for (Node* swing : swings.Children()) {
        // With NumProjectiles 2 and three children, left is 2, 1 and 0 at the tests, so the third
        // stays hidden.
        swing->SetActive(left-- > 0);
        swing->LocalRotation = 0;
    }
    co_await Wait::Seconds(_swingSeconds);
    for (Node* swing : swings.Children())
        swing->SetActive(false);
}
