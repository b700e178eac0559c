#pragma once

#include "engine/Frames.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

#include <gtest/gtest.h>

// Lets a failed comparison show the four sides.
using Box = std::array<int, 4>;

// Left, bottom, right and top, from the middle of the screen.
inline Box BoxOf(Node& node) {
    const Rect rect = RectTransform::Of(node).WorldRect();
    return {RoundToInt(rect.Min.x), RoundToInt(rect.Min.y), RoundToInt(rect.Max.x), RoundToInt(rect.Max.y)};
}

inline void SendInput(InputEvent event) {
    World::Get<Input>().Push(std::move(event));
    RunFrame();
}

// Places are in canvas units from the middle of the screen.
inline void SendPointer(InputEvent::Kind kind, Vec2 place) {
    SendInput({.Type = kind, .Position = Canvas::ToPixels().Point(place)});
}

inline void TapAt(Vec2 place) {
    SendPointer(InputEvent::Kind::PointerDown, place);
    SendPointer(InputEvent::Kind::PointerUp, place);
}

inline void DragBetween(Vec2 from, Vec2 to, int frames = 10) {
    SendPointer(InputEvent::Kind::PointerDown, from);
    for (int i = 1; i <= frames; ++i)
        SendPointer(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    SendPointer(InputEvent::Kind::PointerUp, to);
}

class WidgetFixture : public testing::Test {
protected:
    ~WidgetFixture() override { EXPECT_EQ(Errors, std::vector<std::string>()); }

    // A screen canvas with those children, in the place of the last one.
    void Show(const std::string& children) {
        if (_screen)
            _screen->Destroy();
        _screen = Template("Screen", "<Canvas>" + children + "</Canvas>").Instantiate();
        RunFrame();
    }

    Node& Find(std::string_view name) { return _screen->Require(name); }
    template <class T>
    T& Find(std::string_view name) {
        return _screen->Require<T>(name);
    }

    ErrorLines Errors;

private:
    World _world;
    Handle<Node> _screen;
};
