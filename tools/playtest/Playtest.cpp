/*
 * Drives the game frame by frame: input is queued, and the next frame takes it in. Everything that
 * waits does so by running frames, and each frame moves the virtual clock by the same step. Error
 * lines are gathered by a log listener and thrown after the frame. A tap first looks for a pixel
 * where the pointer's own hit test reaches the node, so a covered node fails as it would for a
 * player. The clock and the random source are replaced globally, and put back by the destructor.
 */
#include "playtest/Playtest.h"

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/http/Http.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Snapshots.h"
#include "framework/Managers.h"
#include "platform/Crypto.h"
#include "playtest/NodePath.h"

namespace {

using Kind = InputEvent::Kind;

constexpr float TAP_PATIENCE = 3;
// A Wednesday morning, so that a script meets a new day or week only when it asks for one.
constexpr std::string_view START_OF_A_FRESH_RUN = "2027-03-10T09:00:00Z";

// The rectangle is read after the scrolling, which moves the node. Scroll views may be nested, so
// each one above the node is asked, from the innermost outwards.
Rect BringIntoView(Node& node) {
    auto* rect = node.Get<RectTransform>();
    if (!rect)
        Playtest::Fail("{} is not on a canvas", NodePath::Of(node));
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (auto* view = above->Get<ScrollView>())
            view->ScrollIntoView(node);
    return rect->ScreenRect();
}

// A backdrop has its popup in the middle, so it is tapped where a player would: near an edge.
std::vector<Vec2> PlacesToTap(const Rect& rect) {
    // The centre comes first, and the edges are tried if it does not reach the node. On a screen
    // of 1080 x 1920, a rectangle from 972 x 1728 on counts as a backdrop.
    std::vector<Vec2> pixels{rect.Center()};
    if (rect.Size().x >= Screen::Size().x * 0.9f && rect.Size().y >= Screen::Size().y * 0.9f)
        for (Vec2 share : {Vec2(0.5f, 0.02f), Vec2(0.5f, 0.98f), Vec2(0.01f, 0.5f)})
            pixels.push_back(Screen::Size() * share);
    return pixels;
}

// A tap may land on a part of the node, or on the button that the node is a part of.
bool Reaches(const Node* hit, const Node& node) {
    return hit && (hit == &node || hit->IsInside(node) || node.IsInside(*hit));
}

} // namespace

Playtest::Playtest() : Playtest(Options{}) {}

Playtest::Playtest(Options options)
    : Setup(std::move(options)), _listener([this](LogLevel level, std::string_view line) {
          // Only noted here and thrown later by CheckLog, so that no exception passes through the
          // code that is logging. A failed bind counts at whatever level it is logged.
          if (level == LogLevel::Error || Strings::Contains(line, "Failed to bind"))
              _errors.emplace_back(line);
      }) {
    // Worked out before the temporary folder is filled in below, after which the folder is no
    // longer empty. A run with a given folder or server starts at the real time instead of the
    // fixed one.
    const bool isFresh = Setup.Launch.DataFolder.empty() && Setup.Launch.ServerHost.empty();
    WallClock::Replace(isFresh ? WallClock::Parse(START_OF_A_FRESH_RUN) : WallClock::Now());
    // On a server of its own the run draws the same ids each time, as it deals the same cards. One that others share
    // must never see an id twice.
    _hasSeededIds = isFresh;
    if (_hasSeededIds)
        Crypto::ReplaceRandom(Setup.Seed);
    if (Setup.Launch.DataFolder.empty())
        Setup.Launch.DataFolder = _temporaryData.emplace().Path();
    Random::Seed(Setup.Seed);
    Launch();
}

Playtest::~Playtest() {
    // The game has to end first, while the clock and the random source that it ran with are still
    // in place.
    _application.reset();
    WallClock::Replace(std::nullopt);
    if (_hasSeededIds)
        Crypto::ReplaceRandom(std::nullopt);
}

void Playtest::Launch() {
    _application = std::make_unique<Application>(Setup.Launch, Setup.Scene);
    // With no scene to start, the tables and the language are set up here.
    if (Setup.Scene.empty()) {
        Managers::Data().Init();
        Managers::InitializeLanguage();
    }
}

void Playtest::Quit(const std::function<void()>& lastLook) {
    if (_application)
        _application->Quit();
    // Between the quit and the reset: the quit's frames have run, and the world still exists to be
    // looked at. After a game has already ended, lastLook is not called.
    if (_application && lastLook)
        lastLook();
    _application.reset();
    // Comes after the reset, so that errors logged while the game is torn down count too.
    CheckLog();
}

void Playtest::Crash() {
    _application.reset();
    CheckLog();
    Launch();
}

void Playtest::Restart(const std::function<void()>& lastLook) {
    Quit(lastLook);
    Launch();
}

void Playtest::CheckLog() {
    // The list is emptied before anything is thrown, so the same lines do not fail a later check
    // again. The allowed texts are compared now, not when the line was logged.
    for (const std::string& line : std::exchange(_errors, {}))
        if (std::none_of(_allowed.begin(), _allowed.end(), [&](auto& text) { return Strings::Contains(line, text); }))
            Fail("the game logged: {}", line);
}

void Playtest::RunFrame() {
    // Has to come before the clock moves. A transfer takes real time, while frames run as fast as
    // they can and would use up a script's patience in an instant.
    World::Get<Http>().WaitForTransfers();
    WallClock::Advance(FRAME_SECONDS);
    World::Current().RunFrame(FRAME_SECONDS);
    CheckLog();
}

void Playtest::Run(float seconds) {
    // Runs at least one frame: 1 s is 60 frames, and 0.001 s rounds to none but still gets one.
    for (int frames = std::max(1, RoundToInt(seconds / FRAME_SECONDS)); frames > 0; --frames)
        RunFrame();
}

bool Playtest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds is a
    // single look without a frame.
    for (int frames = RoundToInt(seconds / FRAME_SECONDS); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrame();
    }
    return true;
}

Node* Playtest::Find(std::string_view path) {
    return NodePath::Find(path);
}

Node& Playtest::WaitFor(std::string_view path, float seconds) {
    if (!RunUntil([path] { return Find(path) != nullptr; }, seconds))
        Fail("{} is not shown after {} s; in sight: {}", path, seconds, NodePath::Screens());
    // No frame has run since the condition held, so the node is still there.
    return *Find(path);
}

void Playtest::WaitUntilGone(std::string_view path, float seconds) {
    if (!RunUntil([path] { return !Find(path); }, seconds))
        Fail("{} is still shown after {} s", path, seconds);
}

void Playtest::Tap(std::string_view path) {
    TapPixel(Reach(path));
}

void Playtest::DoubleTap(std::string_view path) {
    const Vec2 pixel = Reach(path);
    // All four events are queued before the one frame, whereas two calls of Tap would run four
    // frames.
    for (Kind kind : {Kind::PointerDown, Kind::PointerUp, Kind::PointerDown, Kind::PointerUp})
        Point(kind, pixel);
    RunFrame();
}

// A pixel at which a tap gets through to the node.
Vec2 Playtest::Reach(std::string_view path) {
    Vec2 pixel(0);
    const Node* hit = nullptr;
    // Tried anew each frame, for up to 180 of them, since the node may appear, move or be
    // uncovered meanwhile. The pixel and the hit live outside, so that the last try is left for
    // the result and the messages.
    const auto isInReach = [&] {
        Node* node = Find(path);
        if (!node)
            return false;
        for (Vec2 place : PlacesToTap(BringIntoView(*node))) {
            pixel = place;
            hit = Screen::Bounds().Contains(pixel) ? World::Get<PointerRouter>().HitTest(pixel) : nullptr;
            if (Reaches(hit, *node))
                return true;
        }
        return false;
    };
    if (RunUntil(isInReach, TAP_PATIENCE))
        return pixel;
    if (!Find(path))
        Fail("{} is not shown; in sight: {}", path, NodePath::Screens());
    // What the last place tried had hit. If that was nothing, the place was off the screen or
    // nothing there took the pointer.
    if (hit)
        Fail("{} is covered by {}", path, NodePath::Of(*hit));
    Fail("{} is off the screen or takes no taps", path);
}

void Playtest::Point(Kind kind, Vec2 pixel) {
    World::Get<Input>().Push({kind, pixel});
}

void Playtest::TapPixel(Vec2 pixel) {
    Drag(pixel, pixel, 0);
}

void Playtest::Drag(Vec2 fromPixel, Vec2 toPixel, float seconds) {
    Point(Kind::PointerDown, fromPixel);
    RunFrame();
    const int frames = RoundToInt(seconds / FRAME_SECONDS);
    // Half a second gives 30 moves, the last of them exactly at the end, and 32 frames with the
    // press and the release. Zero seconds gives no move, which makes it a tap.
    for (int frame = 1; frame <= frames; ++frame) {
        Point(Kind::PointerMove, Lerp(fromPixel, toPixel, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
    Point(Kind::PointerUp, toPixel);
    RunFrame();
}

void Playtest::Type(std::string text) {
    if (!World::Get<Input>().TextInputArea)
        Fail("no text field has the focus");
    World::Get<Input>().Push({.Type = Kind::Text, .Text = std::move(text)});
    RunFrame();
}

void Playtest::PressKey(Key key) {
    for (Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        World::Get<Input>().Push({.Type = kind, .Code = key});
        RunFrame();
    }
}

Vec2 Playtest::ToPixel(Vec2 units) {
    // Units count down from the top and pixels up from the bottom, so y is turned over: (540, 480)
    // lies at half the width and three quarters of the height.
    return Vec2(units.x / 1080, 1 - units.y / 1920) * Screen::Size();
}

void Playtest::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // Lets what was done since the last frame show in the picture.
    RunFrame();
    Snapshots::Take().Save(file);
    CheckLog();
}

std::vector<std::string> Playtest::RawTextIds() {
    std::vector<std::string> lines;
    for (const Node* node : NodePath::ActiveNodes()) {
        const auto* label = node->Get<Label>();
        // A player may well be named after a text id.
        if (!label || !label->IsLive() || label->Text().empty() || label->IsPlain())
            continue;
        // A few words are their own id in some language, as "Epic" is.
        const auto* row = Managers::Data().TextDataDIc.Find(label->Text());
        // A label counts if its text is the id of a row whose text in the current language is a
        // different one.
        if (row && row->In(Managers::Language()) != label->Text())
            lines.push_back(fmt::format("{} shows the text id \"{}\"", NodePath::Of(*node), label->Text()));
    }
    return lines;
}

namespace {

// How many of the 1080 units across the screen one unit of the node's own rectangle takes.
float DesignScale(RectTransform& rect) {
    const float local = rect.LocalRect().Size().y;
    // A rectangle 100 high that covers 50 pixels on a screen 540 wide has a scale of 1. One
    // without height gets 0, which leaves its text out of TinyParts but lists a control as a
    // target of 0 x 0.
    return local > 0 ? rect.ScreenRect().Size().y / local * 1080 / Screen::Size().x : 0;
}

bool IsOnScreen(RectTransform& rect) {
    return rect.ScreenRect().Overlaps(Screen::Bounds());
}

} // namespace

std::vector<std::string> Playtest::TinyParts() {
    std::vector<std::string> lines;
    for (Node* node : NodePath::ActiveNodes()) {
        auto* rect = node->Get<RectTransform>();
        if (!rect || !IsOnScreen(*rect))
            continue;
        const float scale = DesignScale(*rect);
        if (const auto* label = node->Get<Label>(); label && label->IsLive() && !label->Text().empty()) {
            // The half unit forgives rounding: 29.6 passes as 30, and 29.4 is listed.
            if (const float size = label->Layout().FontSize() * scale; size > 0 && size < SMALLEST_TEXT - 0.5f)
                lines.push_back(
                    fmt::format("{} shows \"{}\" at {:.0f} units", NodePath::Of(*node), label->Text(), size));
        }
        if (const auto* control = node->Get<Control>(); control && control->IsLive() && control->IsInteractable()) {
            const Vec2 size = rect->LocalRect().Size() * scale;
            // The shorter side decides, so a control of 200 x 90 is listed.
            if (std::min(size.x, size.y) < SMALLEST_TARGET - 0.5f)
                lines.push_back(
                    fmt::format("{} is a target of {:.0f} x {:.0f} units", NodePath::Of(*node), size.x, size.y));
        }
    }
    return lines;
}

std::vector<std::string> Playtest::OverflowingLabels() {
    std::vector<std::string> lines;
    // Unlike in TinyParts, the position plays no part, so an active label scrolled off the screen
    // is listed too.
    for (const Node* node : NodePath::ActiveNodes())
        if (const auto* label = node->Get<Label>(); label && label->IsLive() && label->Overflows())
            lines.push_back(fmt::format("{} cannot hold \"{}\"", NodePath::Of(*node), label->Text()));
    return lines;
}
