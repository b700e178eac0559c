// The kinds of step that a tutorial's template can list. Their attributes name nodes of that tutorial.
// A battle stands still under a tutorial, so the steps that take game time suit the lobby only.

#include "battle/creatures/PlayerController.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/RectTransform.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "ui/lobby/tutorial/DialogSystem.h"
#include "ui/lobby/tutorial/FadeEffect.h"
#include "ui/lobby/tutorial/TutorialBase.h"
#include "ui/lobby/tutorial/TutorialController.h"

namespace {

// Plays the DialogSystem of its own node.
class TutorialDialog : public TutorialBase {
public:
    void Enter() override {
        _dialogSystem = GetNode().Get<DialogSystem>();
        _dialogSystem->Setup();
    }

    void Execute(TutorialController& controller) override {
        if (_dialogSystem->UpdateDialog())
            controller.SetNextTutorial();
    }

private:
    Handle<DialogSystem> _dialogSystem;
};

// A step that works on the node named by `target` until it reports that it is done.
class TargetStep : public TutorialBase {
public:
    void Configure(const Markup& markup) override { _target = markup.Require<std::string>("target"); }

    void Execute(TutorialController& controller) override {
        if (_isCompleted)
            controller.SetNextTutorial();
    }

protected:
    Node& Target() const { return TutorialNode(*this, _target); }
    void Complete() { _isCompleted = true; }

private:
    std::string _target;
    bool _isCompleted = false;
};

// Runs the target's FadeEffect. Attribute: fadeIn.
class TutorialFadeEffect : public TargetStep {
public:
    void Configure(const Markup& markup) override {
        TargetStep::Configure(markup);
        markup.Read("fadeIn", _isFadeIn);
    }

    void Enter() override {
        const Handle effect(Target().Get<FadeEffect>());
        const auto complete = [this] { Complete(); };
        _isFadeIn ? effect->FadeIn(complete) : effect->FadeOut(complete);
    }

private:
    bool _isFadeIn = false;
};

// Slides the target to the offset `to`.
class TutorialMovement : public TargetStep {
public:
    void Configure(const Markup& markup) override {
        TargetStep::Configure(markup);
        _endPosition = markup.Require<Vec2>("to");
    }

    void Enter() override {
        RectTransform& rect = RectTransform::Of(Target());
        const auto slide = [&rect, from = rect.Offset(), to = _endPosition](float t) {
            rect.SetOffset(Lerp(from, to, t));
        };
        Tween::Value(rect, 0, 1, SECONDS, slide).SetEase(Ease::Linear).OnComplete([this] { Complete(); });
    }

private:
    static constexpr float SECONDS = 0.5f;

    Vec2 _endPosition{0};
};

// Shows the target and shrinks it for a moment.
class TutorialScaleDown : public TargetStep {
public:
    void Enter() override {
        Target().SetActive(true);
        Tween::Sequence(*this).AppendInterval(SECONDS).OnComplete([this] { Complete(); });
    }

    void Execute(TutorialController& controller) override {
        RectTransform& rect = RectTransform::Of(Target());
        rect.SetSize(rect.Size() - UNITS_PER_SECOND * Clock::Delta());
        TargetStep::Execute(controller);
    }

private:
    static constexpr float SECONDS = 1.5f;
    static constexpr float UNITS_PER_SECOND = 20;
};

// Carries its own trigger along with the player until that meets the target's collider.
class TutorialTrigger : public TargetStep, public ContactHandler {
public:
    void Enter() override { Target().SetActive(true); }
    void Exit() override { Target().SetActive(false); }

    void Execute(TutorialController& controller) override {
        if (const PlayerController* player = Managers::Game().Player)
            GetNode().SetPosition(player->GetNode().Position());
        TargetStep::Execute(controller);
    }

    void OnTriggerEnter(Collider& other) override {
        if (&other.GetNode() != &Target())
            return;
        Complete();
        Target().SetActive(false);
    }
};

// Shows the nodes listed in `show`, and waits until no active node has the tag `untilGone`.
class TutorialDestroyTagObjects : public TutorialBase {
public:
    void Configure(const Markup& markup) override {
        markup.Read("show", _objectList);
        _tagName = markup.Require<std::string>("untilGone");
    }

    void Enter() override {
        for (const std::string& name : _objectList)
            TutorialNode(*this, name).SetActive(true);
    }

    void Execute(TutorialController& controller) override {
        if (!World::Current().FindWithTag(_tagName))
            controller.SetNextTutorial();
    }

private:
    std::vector<std::string> _objectList;
    std::string _tagName;
};

} // namespace

REGISTER_COMPONENT(TutorialDialog);
REGISTER_COMPONENT(TutorialFadeEffect);
REGISTER_COMPONENT(TutorialMovement);
REGISTER_COMPONENT(TutorialScaleDown);
REGISTER_COMPONENT(TutorialTrigger);
REGISTER_COMPONENT(TutorialDestroyTagObjects);
