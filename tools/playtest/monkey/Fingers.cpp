#include "playtest/monkey/Fingers.h"

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"

namespace {

constexpr Key KEYS[] = {Key::Escape, Key::Escape, Key::Enter, Key::Backspace, Key::Left, Key::Space};
constexpr Key EDITING_KEYS[] = {Key::Backspace, Key::Backspace, Key::Backspace, Key::Enter, Key::Left, Key::Escape};
constexpr const char* WORDS[] = {"a",          "Moon",  "달빛",  "  ",
                                 "<size=900>", "'; --", "{0}%s", "0123456789012345678901234"};

// The cells of a list have one path, so that a long list does not crowd out the buttons around it.
std::map<std::string, std::vector<Node*>> HandlersByPath() {
    std::map<std::string, std::vector<Node*>> handlers;
    for (Node* node : NodePath::ActiveNodes())
        if (node->Get<PointerHandler>() && node->Get<RectTransform>())
            handlers[NodePath::Of(*node)].push_back(node);
    return handlers;
}

} // namespace

void Fingers::Act() {
    // A field that has the focus takes words and keys more often, but a player can still drag or tap anywhere: over
    // the field may lie a dialogue that waits for a tap, and a name that was refused must be erased.
    const bool isTyping = World::Get<Input>().TextInputArea.has_value();
    const float choice = _random.Value() - (isTyping ? 0.25f : 0);
    const Vec2 pixel = AnyPixel();
    if (choice < -0.1f) {
        _game.Type(Pick(WORDS));
    } else if (choice < (isTyping ? 0.f : 0.02f)) {
        _game.PressKey(isTyping ? Pick(EDITING_KEYS) : Pick(KEYS));
    } else if (choice < 0.1f) {
        const Vec2 end = AnyPixel();
        _game.Drag(pixel, end, _random.Range(0.02f, 0.3f));
    } else if (choice < 0.2f) {
        Tap(pixel);
    } else {
        TapSomething();
    }
    // More often than not the next input comes at once, while screens still move and requests are out.
    if (_random.Value() < 0.4f)
        _game.Run(_random.Range(0.f, 0.5f));
}

void Fingers::TapSomething() {
    struct Candidate {
        float Rank;
        const std::string* Path;
        Node* Target;
    };
    const auto handlers = HandlersByPath();
    const bool seeksNews = _random.Value() < 0.6f;
    std::vector<Candidate> candidates;
    for (const auto& [path, nodes] : handlers) {
        const float rank = _random.Value() * static_cast<float>(seeksNews ? 1 + _taps[path] : 1);
        candidates.push_back({rank, &path, Pick(nodes)});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.Rank < b.Rank; });

    for (const Candidate& candidate : candidates) {
        if (const auto pixel = Reach(*candidate.Target)) {
            ++_taps[*candidate.Path];
            LastReachTime = Clock::RealTime();
            return Tap(*pixel);
        }
    }
    _game.Run(0.3f);
}

std::optional<Vec2> Fingers::Reach(Node& node) {
    const PointerRouter& router = World::Get<PointerRouter>();
    if (auto* view = node.GetInParents<ScrollView>(); view && &view->GetNode() != &node) {
        const Node* hit = router.HitTest(RectTransform::Of(view->GetNode()).ScreenRect().Center());
        if (hit && hit->IsInside(view->GetNode()))
            view->ScrollIntoView(node);
    }
    // A backdrop is covered at its centre.
    const Rect box = RectTransform::Of(node).ScreenRect();
    for (const Vec2 pixel : {box.Center(), box.Min + box.Size() * Vec2{_random.Value(), _random.Value()}})
        if (Screen::Bounds().Contains(pixel) && router.TapTarget(pixel) == &node)
            return pixel;
    return std::nullopt;
}

void Fingers::Tap(Vec2 pixel) {
    const Node* target = World::Get<PointerRouter>().TapTarget(pixel);
    if (target && target->Name().ends_with("LoginButton"))
        SignInButton = target->Name();
    if (_random.Value() < 0.1f) {
        Playtest::Point(InputEvent::Kind::PointerDown, pixel);
        Playtest::Point(InputEvent::Kind::PointerUp, pixel);
    }
    _game.TapPixel(pixel);
}

Vec2 Fingers::AnyPixel() {
    return Vec2{_random.Value(), _random.Value()} * Screen::Size();
}
