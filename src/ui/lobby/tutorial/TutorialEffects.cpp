// Components that only tutorials' templates name.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "ui/lobby/tutorial/TutorialBase.h"

namespace {

// Fades its image out and in for as long as it is shown. Attribute: fadeTime, the seconds for each way.
class ArrowBlink : public Component {
public:
    void Configure(const Markup& markup) override { _fadeTime = markup.Require<float>("fadeTime"); }

    void OnShow() override {
        Image& image = GetNode().GetOrAdd<Image>();
        image.SetAlpha(1);
        _blink = Tween::Fade(image, 0, _fadeTime).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, Tween::Loop::Yoyo);
    }

    void OnHide() override { _blink.Kill(); }

private:
    float _fadeTime = 0;
    Tween _blink;
};

// Lays its rectangle over the node named by `target` in a screen beneath. It dims the rest itself, so the tutorial's
// "Veil" is off meanwhile.
class TutorialSpotlight : public Component {
public:
    void Configure(const Markup& markup) override { _target = markup.Require<std::string>("target"); }

    void OnShow() override {
        _veil = &TutorialNode(*this, "Veil");
        _veil->SetActive(false);
    }

    void OnHide() override {
        if (_veil)
            _veil->SetActive(true);
    }

    void OnLateFrame() override {
        Node* target = Managers::UI().Root().Find(_target, false);
        if (!target)
            return;
        const Rect box = RectTransform::Of(*target).WorldRect();
        RectTransform& rect = RectTransform::Of(GetNode());
        rect.SetSize(box.Size());
        rect.MoveTo(box.Center());
    }

private:
    std::string _target;
    Handle<Node> _veil;
};

} // namespace

REGISTER_COMPONENT(ArrowBlink);
REGISTER_COMPONENT(TutorialSpotlight);
