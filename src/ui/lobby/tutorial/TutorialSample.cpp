#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "ui/lobby/tutorial/FadeEffect.h"

namespace {

// An intro for a scene of its own: one typed line between two fades, then a bang and the next scene. Under its node it
// needs a FadeEffect "Fade", the labels "NameText" and "LineText", and an "Arrow". Attributes: sound, nextScene.
class TutorialSample : public Component {
public:
    void Configure(const Markup& markup) override {
        _sound = markup.Require<std::string>("sound");
        _nextSceneName = markup.Require<std::string>("nextScene");
    }

    void OnStart() override {
        Fader().FadeIn([this] { StartRoutine(CoSpeak()); });
    }

private:
    static constexpr std::string_view LINE = "모두..모두 대피해!!";
    static constexpr float TYPING_SPEED = 0.5f;
    static constexpr float WAIT_TIME = 2;

    FadeEffect& Fader() const { return GetNode().Require<FadeEffect>("Fade"); }

    void Show(std::string_view label, std::string_view text) const {
        GetNode().Require(label).SetActive(true);
        GetNode().Require<Label>(label).SetText(std::string(text));
    }

    Routine CoSpeak() {
        Show("NameText", "연구원A");
        for (size_t typed = 1; typed <= Unicode::CountCharacters(LINE); ++typed) {
            Show("LineText", Unicode::Truncate(LINE, typed));
            co_await Wait::Seconds(TYPING_SPEED);
        }
        GetNode().Require("Arrow").SetActive(true);
        co_await Wait::Seconds(WAIT_TIME);
        Fader().FadeOut([this] { StartRoutine(CoLeave()); });
    }

    Routine CoLeave() {
        AudioSource& boom = GetNode().GetOrAdd<AudioSource>();
        boom.Clip = Managers::Resource().Load<SoundClip>(_sound);
        boom.Play();
        while (boom.IsPlaying())
            co_await Wait::Frame();
        World::Get<SceneLoader>().Load(_nextSceneName);
    }

    std::string _sound;
    std::string _nextSceneName;
};

} // namespace

REGISTER_COMPONENT(TutorialSample);
