/*
 * Plays the opening of a chest and then deals the drawn items. An event from the chest's animation
 * calls PlayParticle, which starts CoReleaseOrbs; when that has run its time, it goes through
 * OnClickSkipButton, just as the player's own skip does, and CoDeal lays out the cards. SetInfo
 * has to supply the items before the animation event, since both routines read them from _items.
 * Grades are compared by order throughout, so the enum must run from low to high.
 */
#include "ui/inventory/shop/UI_GachaResultsPopup.h"

#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/AnimationEventDetector.h"
#include "framework/ui/UIManager.h"
#include "ui/inventory/equipment/UI_EquipItem.h"

using Define::EquipmentGrade;

// Holds the chest's light still in the middle of the screen, whatever moves around it.
class UI_GatchaOpenLight : public Widget {
public:
    // Both values are written again on each frame, because a single assignment would not last
    // while the animation around the light goes on.
    void OnFrame() override {
        GetNode().SetPosition(Vec2(0));
        GetNode().LocalScale = Vec2(1);
    }
};

namespace {

// Measured from the burst to the results, however many items there are.
constexpr float REVEAL_SECONDS = 2.5f;
// The part of that wait over which the lights come out.
constexpr float ORB_SECONDS = 1.6f;
// Ten cards therefore appear over 0.81 seconds, from the first to the last.
constexpr float DEAL_SECONDS = 0.09f;
constexpr float LONE_CARD_SCALE = 2;

EquipmentGrade GradeOf(const EquipmentPtr& item) {
    return item->EquipmentData->EquipmentGrade;
}

Color LightOf(EquipmentGrade grade) {
    return EquipmentUIColors::Of(grade).Frame;
}

void Play(std::string_view sound) {
    Managers::Sound().Play(Define::Sound::Effect, sound);
}

} // namespace

// A light that leaps out of the chest for one item, in the colour of its grade.
class GachaOrbLight : public UI_Base {
public:
    bool Init() override {
        if (!UI_Base::Init())
            return false;
        BindImage<Images>();
        BindObject<Objects>();
        return true;
    }

    // Colours are set before the node is activated, so the light does not appear in a wrong one.
    // Beams are for Rare and above.
    void Show(EquipmentGrade grade) {
        for (const Images part : {Images::Glow, Images::Core, Images::Ring})
            GetImage(part).SetColor(LightOf(grade));
        GetObject(Objects::Beams).SetActive(grade >= EquipmentGrade::Rare);
        GetNode().SetActive(true);
    }

private:
    NESTED_ENUM(Images, Glow, Core, Ring);
    NESTED_ENUM(Objects, Beams);
};

// One drawn item, dealt face down and then turned.
class GachaResultCard : public UI_Base {
public:
    bool Init() override {
        if (!UI_Base::Init())
            return false;
        BindObject<Objects>();
        BindText<Texts>();
        BindImage<Images>();
        return true;
    }

    // The card itself, which stays hidden until it is dealt.
    Node& SetInfo(const EquipmentPtr& item) {
        const EquipmentGrade grade = GradeOf(item);
        Get<UI_EquipItem>(Objects::UI_EquipItem).SetInfo(item, Define::UI_ItemParentType::GachaResultPopup);
        GetText(Texts::NameText).SetTextId(item->EquipmentData->NameTextID);
        // Below Rare the beams are made fully transparent rather than deactivated.
        GetImage(Images::Beams).SetColor(LightOf(grade).WithAlpha(grade >= EquipmentGrade::Rare ? 1 : 0));
        return GetObject(Objects::Card);
    }

private:
    NESTED_ENUM(Objects, Card, UI_EquipItem);
    NESTED_ENUM(Texts, NameText);
    NESTED_ENUM(Images, Beams);
};

REGISTER_COMPONENT(UI_GatchaOpenLight);
REGISTER_COMPONENT(GachaOrbLight);
REGISTER_COMPONENT(GachaResultCard);
REGISTER_COMPONENT(UI_GachaResultsPopup);

bool UI_GachaResultsPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindImage<Images>();
    BindEvent(Buttons::SkipButton, &UI_GachaResultsPopup::OnClickSkipButton, Press::Still);
    BindEvent(Buttons::ConfirmButton, [this] {
        Managers::Sound().PlayPopupClose();
        Managers::UI().EndPopupUI(*this);
    });
    // The timing of the burst belongs to the animation: without its event no lights come out, and
    // only the skip button leads to the results.
    Get<AnimationEventDetector>(Objects::GatchaBoxAni).OnEvent.Subscribe(this, &UI_GachaResultsPopup::PlayParticle);
    Play("PopupOpen_GameResult");
    return true;
}

// Every type other than the common chest gets the gold sprites.
void UI_GachaResultsPopup::SetInfo(std::vector<EquipmentPtr> items, Define::GachaType gachaType) {
    _items = std::move(items);
    const char* metal = gachaType == Define::GachaType::CommonGacha ? "Silver" : "Gold";
    GetImage(Images::ClosedChestImage).SetSprite(fmt::format("Chest_{}_Closed", metal));
    GetImage(Images::OpenChestImage).SetSprite(fmt::format("Chest_{}_Open", metal));
}

void UI_GachaResultsPopup::PlayParticle() {
    Play("Gacha_Burst");
    GetObject(Objects::Particle).SetActive(true);
    StartRoutine(CoReleaseOrbs());
}

// The chest's own light takes the colour of the best grade that has come out so far.
Routine UI_GachaResultsPopup::CoReleaseOrbs() {
    const std::vector<Node*> orbs = GetObject(Objects::Orbs).CopyChildren();
    // Items beyond the number of light nodes get no light here, but CoDeal still gives them a
    // card.
    const size_t count = std::min(orbs.size(), _items.size());
    EquipmentGrade best = EquipmentGrade::Common;
    for (size_t i = 0; i < count; ++i) {
        // Dividing by count + 1 leaves a gap after the last light too. Ten items come 1.6 / 11,
        // about 0.145 seconds apart, the last one at about 1.45.
        co_await Wait::Seconds(ORB_SECONDS / static_cast<float>(count + 1));
        const EquipmentGrade grade = GradeOf(_items[i]);
        orbs[i]->Get<GachaOrbLight>()->Show(grade);
        Play(grade >= EquipmentGrade::Epic   ? "Gacha_Epic"
             : grade == EquipmentGrade::Rare ? "Gacha_Rare"
                                             : "Gacha_Item");
        // Only a better grade changes the tint, so a repeated grade does not restart it, and
        // Common, the starting value, never sets it.
        if (grade > best) {
            best = grade;
            Tween::Tint(GetImage(Images::LightImage), LightOf(grade), 0.15f);
        }
    }
    // Waits out what the lights have left of the total. Ten items used about 1.45 seconds, so 1.05
    // remain; a single one used 0.8, so 1.7 remain.
    co_await Wait::Seconds(REVEAL_SECONDS - ORB_SECONDS * static_cast<float>(count) / static_cast<float>(count + 1));
    // Has to stay the last step, because the call stops all routines, this one included.
    OnClickSkipButton();
}

// Reached by the button and by the end of CoReleaseOrbs. The active results object marks that the
// change has been made, so a second call cannot deal the cards twice.
void UI_GachaResultsPopup::OnClickSkipButton() {
    if (GetObject(Objects::ResultsContentObject).IsActive())
        return;
    Managers::Sound().PlayButtonClick();
    GetObject(Objects::OpenContentObject).SetActive(false);
    GetObject(Objects::ResultsContentObject).SetActive(true);
    // Ends any lights still to come, with their sounds. CoDeal has to start after this line, or it
    // would be stopped as well.
    StopAllRoutines();
    StartRoutine(CoDeal());
}

// The card takes its place in the grid at once, and stays hidden until it is dealt.
Node* UI_GachaResultsPopup::MakeCard(const EquipmentPtr& item) {
    Node* slot = Managers::Resource().Instantiate("GachaResultCard", &GetObject(Objects::ResultsContentScrollObject));
    slot->LocalScale = Vec2(_items.size() == 1 ? LONE_CARD_SCALE : 1);
    // Returns the inner card, not the slot: the slot stays active to hold its place in the grid
    // while the card is still hidden.
    return &slot->Get<GachaResultCard>()->SetInfo(item);
}

Routine UI_GachaResultsPopup::CoDeal() {
    std::vector<Node*> cards;
    EquipmentGrade best = EquipmentGrade::Common;
    // All cards are made before the first wait, so the grid is complete and the best grade known
    // before any card is turned up.
    for (const EquipmentPtr& item : _items) {
        cards.push_back(MakeCard(item));
        best = std::max(best, GradeOf(item));
    }
    GetImage(Images::ResultsLightImage).SetColor(LightOf(best).WithAlpha(0.4f));
    Play("PopupOpen_Reward");
    for (Node* card : cards) {
        card->SetActive(true);
        co_await Wait::RealSeconds(DEAL_SECONDS);
    }
}
