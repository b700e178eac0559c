/*
 * Plays out a guess about a box in three phases. SetInfo draws the kind of box, Choose judges the
 * guess, takes the health for a wrong one and starts the animation, and Reveal shows the outcome.
 * Reveal is reached from the animation's reward event or from the skip button, whichever comes
 * first, and _phase makes sure that it pays only once.
 */
#include "battle/ui/popups/UI_LearnSkillPopup.h"

#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/Stars.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/AnimationEventDetector.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_LearnSkillPopup);

namespace {

// The health that a mimic takes when it is opened, a flat amount whatever the player's full
// health.
constexpr int MIMIC_BITE = 50;
// The share of the full health that a smashed chest's trap takes.
constexpr float TRAP_SHARE = 0.3f;

} // namespace

bool UI_LearnSkillPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::BackgroundButton, &UI_LearnSkillPopup::OnClickBackgroundButton, Press::Still);
    BindEvent(Buttons::SkipButton, &UI_LearnSkillPopup::OnClickSkipButton);
    BindEvent(Buttons::ActtackButton, [this] { Choose(true); });
    BindEvent(Buttons::OpenButton, [this] { Choose(false); });
    return true;
}

void UI_LearnSkillPopup::SetInfo() {
    _isMimic = Random::Range(0, 2) == 0;
    // The picture follows the draw, so the look of the box is the player's clue.
    GetImage(Images::GatchaBox).SetSprite(_isMimic ? "Box_05_1" : "Box_04_1");
    PopupOpenAnimation(GetObject(Objects::OpenContentObject));
}

void UI_LearnSkillPopup::Choose(bool attacks) {
    // The first choice is final. A second press would otherwise charge the health again and
    // subscribe to the events twice.
    if (_phase != Phase::Choosing)
        return;
    _phase = Phase::Animating;
    // Attacking a mimic (true, true) and opening a chest (false, false) are right; the two mixed
    // cases are wrong.
    _choseRight = attacks == _isMimic;
    if (!_choseRight) {
        const auto player = Managers::Game().Player;
        // Paid at the choice and not at the reveal, so a skip does not avoid it. With a full
        // health of 155 the trap takes 46, as the fraction of 46.5 is dropped.
        const int cost = _isMimic ? MIMIC_BITE : static_cast<int>(player->MaxHp() * TRAP_SHARE);
        player->SetHp(player->Hp() - static_cast<float>(cost));
    }

    GetObject(Images::GatchaBox).SetActive(false);
    GetObject(Objects::ChoiceContentObject).SetActive(false);
    Managers::Sound().Play(Define::Sound::Effect, "PopupOpen_GameResult");

    // The kind of box picks the object, and the player's choice picks the clip: an attacked chest
    // plays "Attacked" on the chest's object.
    Node& box = GetObject(_isMimic ? Objects::GatchaBoxActtackAni : Objects::GatchaBoxOpenAni);
    box.SetActive(true);
    auto& events = *box.Get<AnimationEventDetector>();
    // Both events are subscribed before Play, so none that the clip raises can be missed.
    events.OnEvent.Subscribe(this, [this] { GetObject(Objects::ParticleObject).SetActive(true); });
    events.OnRewardEvent.Subscribe(this, &UI_LearnSkillPopup::Reveal);
    box.Get<Animator>()->Play(attacks ? "Attacked" : "Opened");
}

void UI_LearnSkillPopup::Reveal() {
    // The exchange sets the phase and tests the old one in a single step. After a skip the clip's
    // reward event can still arrive, and it stops here without raising a second skill.
    if (std::exchange(_phase, Phase::Revealed) == Phase::Revealed)
        return;
    GetObject(Buttons::SkipButton).SetActive(false);
    if (!_choseRight) {
        GetObject(Images::GatchaBoxOpenBG).SetActive(false);
        ShowComments("UI_LearnSkillPopup_LearnSkillCommentText");
    } else if (SkillBase* skill = Managers::Game().Player->Skills->RecommandDropSkill()) {
        LearnSkillLevelUp(*skill);
    } else {
        Log::Info("Bug : 스킬이 없다고");
    }
}

void UI_LearnSkillPopup::LearnSkillLevelUp(SkillBase& skill) {
    // The level is raised before the card is filled, so the stars are counted after the raise.
    Managers::Game().Player->Skills->LevelUpSkill(skill.SkillType);
    GetImage(Images::SkillImage).SetSprite(skill.SkillData.IconLabel);
    GetText(Texts::CardNameText).SetTextId(skill.SkillData.Name);
    GetText(Texts::SkillDescriptionText).SetTextId(skill.SkillData.Description);
    LightStars([this](Images star) -> Node& { return GetObject(star); }, Images::StarOn_0, skill.Level);
    GetObject(Objects::OpenContentObject).SetActive(false);
    GetObject(Objects::ContentObject).SetActive(true);
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

// The three lines have that id, and the same with 2 and with 3.
void UI_LearnSkillPopup::ShowComments(std::string_view textId) {
    GetText(Texts::LearnSkillCommentText).SetTextId(std::string(textId));
    GetText(Texts::LearnSkillComment2Text).SetTextId(fmt::format("{}2", textId));
    GetText(Texts::LearnSkillComment3Text).SetTextId(fmt::format("{}3", textId));
}

// A skip cuts the animation short, and not what it reveals: the box was chosen right, and its reward stays earned.
void UI_LearnSkillPopup::OnClickSkipButton() {
    Managers::Sound().PlayButtonClick();
    // Before a choice is made, a skip just closes the popup, with nothing gained or lost.
    _phase == Phase::Animating ? Reveal() : ClosePopupUI();
}

void UI_LearnSkillPopup::OnClickBackgroundButton() {
    ClosePopupUI();
}
