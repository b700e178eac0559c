/*
 * Turns system events into the world's input and runs its frames in real time. Each pass of Run
 * dispatches the waiting events, fits the picture to the window, runs one frame and then lets the
 * system's text input follow the field being edited. Painting happens through the compositor's
 * Present hook, which Run sets before its loop and clears after it. FitPicture stores the
 * picture's rectangle and the pixel density, on which painting, pointer positions and the text
 * input area all depend.
 */
#include "engine/window/Window.h"

#include "engine/render/Compositor.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <thread>

namespace {

using Kind = InputEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

// Both limits are width over height: a picture 1920 high may be from about 823 to 1080 wide.
constexpr float WIDEST = 9.f / 16;
constexpr float NARROWEST = 9.f / 21;
// After a stall the game slows down for a frame instead of jumping ahead.
constexpr float LONGEST_FRAME = 0.1f;
// Leaves room for the title bar.
constexpr float MOST_OF_THE_DESKTOP = 0.92f;

constexpr std::pair<SDL_Keycode, Key> SHORTCUTS[] = {
    {SDLK_v, Key::Paste}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_a, Key::SelectAll}};

// Consulted before SDL's own key names, which for these keys differ from the names in Key, as
// "Return" does from Enter.
constexpr std::pair<SDL_Keycode, Key> OTHER_NAMES[] = {
    {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_AC_BACK, Key::Escape}};

std::optional<Key> Lookup(std::span<const std::pair<SDL_Keycode, Key>> table, SDL_Keycode code) {
    for (const auto& [candidate, key] : table)
        if (candidate == code)
            return key;
    return std::nullopt;
}

void PushKey(Input& input, const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool isDown = event.state == SDL_PRESSED;
    // The release is pushed together with the press, because the real release fails the isDown
    // test and would never end the shortcut.
    if (const auto shortcut = Lookup(SHORTCUTS, code);
        shortcut && isDown && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        input.Push({.Type = Kind::KeyDown, .Code = *shortcut});
        return input.Push({.Type = Kind::KeyUp, .Code = *shortcut});
    }
    const auto renamed = Lookup(OTHER_NAMES, code);
    if (const auto key = renamed ? renamed : ParseEnum<Key>(SDL_GetKeyName(code)))
        input.Push({.Type = isDown ? Kind::KeyDown : Kind::KeyUp, .Code = *key});
}

} // namespace

Window::Window(const char* title, int width, int height) : _display(Display::Kind::Desktop, title, width, height) {
    SDL_Window* window = _display.NativeWindow();
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
        // The width shrinks in proportion: a 1080 by 1920 window on a desktop with 1000 usable
        // rows becomes 517 by 920.
        const int most = RoundToInt(static_cast<float>(desktop.h) * MOST_OF_THE_DESKTOP);
        if (height > most) {
            SDL_SetWindowSize(window, width * most / height, most);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    // Lets the click that brings the window to the front also reach the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Matches the empty _textField, so that FollowTextField starts text input when the first field
    // appears.
    SDL_StopTextInput();
}

Rect Window::PictureArea(Vec2 windowPixels) {
    // A window of 1600 by 900 gives a picture of 506 by 900 with its corner at (547, 0); one of
    // 900 by 2400 gives 900 by 2100 with its corner at (0, 150). Rounding keeps the edges on whole
    // pixels.
    const Vec2 size = glm::round(glm::min(windowPixels, Vec2(windowPixels.y * WIDEST, windowPixels.x / NARROWEST)));
    const Vec2 corner = glm::floor((windowPixels - size) * 0.5f);
    return {corner, corner + size};
}

void Window::SetIcon(Bitmap icon) {
    icon.Unpremultiply();
    // The surface borrows the icon's pixels, so the bitmap must outlive it. SDL keeps a copy of
    // its own for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_display.NativeWindow(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run() {
    World& world = World::Current();
    Compositor& compositor = World::Get<Compositor>();
    compositor.Present = [this](const DrawList& list) {
        // The world's frames go on while the window is minimized; just the painting is skipped.
        if (SDL_GetWindowFlags(_display.NativeWindow()) & SDL_WINDOW_MINIMIZED)
            return;
        _display.Paint(list, _picture.Min);
        _display.Present();
    };
    SDL_ShowWindow(_display.NativeWindow());

    auto lastFrame = SteadyClock::now();
    auto due = lastFrame;
    while (!world.WantsToQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Dispatch(event);
        // Comes after the events, so that a resize already counts in the frame that follows.
        FitPicture();
        const auto now = SteadyClock::now();
        world.RunFrame(
            std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), LONGEST_FRAME));
        FollowTextField();

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + std::chrono::microseconds(1'000'000 / std::max(world.FrameCap, 1)), SteadyClock::now());
        // At a cap of 60 the due time moves on by 16,666 microseconds. After a pass of 40
        // milliseconds it is already the present, and there is no sleep.
        std::this_thread::sleep_until(due);
    }
    // The hook captures this window and must not stay behind in the compositor, which belongs to
    // the world.
    compositor.Present = nullptr;
    SDL_HideWindow(_display.NativeWindow());
}

void Window::FitPicture() {
    int width = 0;
    SDL_GetWindowSize(_display.NativeWindow(), &width, nullptr);
    const Vec2 pixels = _display.PixelSize();
    _density = pixels.x / static_cast<float>(std::max(width, 1));
    _picture = PictureArea(pixels);
    Screen::SetSize(_picture.Size());
}

Vec2 Window::ToScreen(int x, int y) const {
    // Desktop units become pixels, then y flips to count up from the picture's bottom edge. At
    // density 2, with a picture from (100, 0) to (1180, 1920), the mouse at (300, 200) lands on
    // (500, 1520).
    const Vec2 pixel = Vec2(x, y) * _density;
    return {pixel.x - _picture.Min.x, _picture.Max.y - pixel.y};
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::Dispatch(const SDL_Event& event) {
    Input& input = World::Get<Input>();
    switch (event.type) {
    case SDL_QUIT: return World::Current().RequestQuit();
    case SDL_MOUSEMOTION: return input.Push({Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Push({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        ToScreen(event.button.x, event.button.y)});
        return;
    case SDL_MOUSEWHEEL:
        return input.Push({Kind::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                           Vec2(event.wheel.preciseX, event.wheel.preciseY)});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PushKey(input, event.key);
    case SDL_TEXTINPUT: return input.Push({.Type = Kind::Text, .Text = event.text.text});
    case SDL_TEXTEDITING: return input.Push({.Type = Kind::Composition, .Text = event.edit.text});
    default: return;
    }
}

void Window::FollowTextField() {
    const std::optional<Rect>& field = World::Get<Input>().TextInputArea;
    if (field == _textField)
        return;
    // A field that merely moves keeps its text input session and just gets a new rectangle below.
    if (field.has_value() != _textField.has_value())
        field ? SDL_StartTextInput() : SDL_StopTextInput();
    _textField = field;
    if (field) {
        // The reverse of ToScreen: the field's upper edge is its Max.y, and SDL wants desktop
        // units with y down.
        const glm::ivec2 corner(Vec2(_picture.Min.x + field->Min.x, _picture.Max.y - field->Max.y) / _density);
        const glm::ivec2 size(field->Size() / _density);
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&area);
    }
}
