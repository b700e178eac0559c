#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/RectTransform.h"
#include "playtest/Command.h"
#include "playtest/NodePath.h"

namespace {

constexpr Key KEYS[] = {Key::Escape, Key::Escape, Key::Enter, Key::Backspace, Key::Left, Key::Space};
constexpr const char* WORDS[] = {"a",          "Moon",  "달빛",  "  ",
                                 "<size=900>", "'; --", "{0}%s", "0123456789012345678901234"};

// The centres of everything that would hear a tap now.
std::vector<Vec2> Targets() {
    std::vector<Vec2> pixels;
    for (Node* node : NodePath::ActiveNodes()) {
        auto* rect = node->Get<RectTransform>();
        if (!rect || !node->Get<PointerHandler>())
            continue;
        const Vec2 pixel = rect->ScreenRect().Center();
        if (Screen::Bounds().Contains(pixel) && World::Get<PointerRouter>().TapTarget(pixel) == node)
            pixels.push_back(pixel);
    }
    return pixels;
}

class Monkey {
public:
    explicit Monkey(Playtest& game) : _game(game), _random(Random::Stream().Next()) {}

    void Step() {
        Act();
        // Half the time the next tap comes at once, while screens still move and requests are out.
        if (_random.Value() < 0.5f)
            _game.Run(_random.Range(0.f, 0.8f));
        if (World::Current().WantsToQuit())
            _game.Restart();
    }

private:
    void Act() {
        const float choice = _random.Value();
        const Vec2 pixel = AnyPixel();
        if (choice < 0.3f && World::Get<Input>().TextInputArea) {
            _game.Type(Pick(WORDS));
        } else if (choice < 0.05f) {
            _game.PressKey(Pick(KEYS));
        } else if (choice < 0.2f) {
            const Vec2 end = AnyPixel();
            _game.Drag(pixel, end, _random.Range(0.05f, 0.6f));
        } else {
            const auto targets = Targets();
            _game.TapPixel(choice < 0.3f || targets.empty() ? pixel : Pick(targets));
        }
    }

    Vec2 AnyPixel() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }

    template <class List>
    auto Pick(const List& list) -> decltype(list[0]) {
        return list[_random.Range(0, static_cast<int>(std::size(list)))];
    }

    Playtest& _game;
    RandomStream _random;
};

} // namespace

PLAYTEST_COMMAND("monkey", "STEPS") {
    Monkey monkey(game);
    for (int steps = arguments.Int(); steps > 0; --steps)
        monkey.Step();
}
