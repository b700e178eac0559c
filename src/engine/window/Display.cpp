/*
 * Opens an SDL window with a renderer and paints draw lists into it. The constructor finds out
 * whether the renderer can blend premultiplied colours, and that answer decides how textures are
 * uploaded and triangles drawn. If it can, each batch goes out in one call; if not, pixels and
 * tints are converted to straight alpha and triangles are drawn one by one. Paint fills the back
 * buffer, which ReadPixels can copy before Present shows it.
 */
#include "engine/window/Display.h"

#include <SDL.h>
#include <stdexcept>

namespace {

// Appends SDL's latest error, so it has to be called before another SDL call can replace that.
[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

// The result is source + target * (1 - source alpha). A colour with an alpha of 0 is therefore
// purely added, which makes it glow, and one mode serves both kinds of drawing.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The same colour for a device that multiplies by alpha itself.
SDL_Color Straight(const std::array<uint8_t, 4>& tint, bool additive) {
    // A tint of {64, 32, 0, 128} becomes {127, 63, 0, 128}. With an alpha of 0 there is nothing to
    // divide by and the colour stays; additive drawing then needs an alpha of 255, because SDL's
    // additive mode multiplies by it.
    const int alpha = tint[3];
    const auto channel = [alpha](int value) {
        return static_cast<Uint8>(alpha ? std::min(255, value * 255 / alpha) : value);
    };
    return {channel(tint[0]), channel(tint[1]), channel(tint[2]), additive ? Uint8{255} : tint[3]};
}

void StartVideo(Display::Kind kind) {
    if (kind == Display::Kind::Offscreen) {
        // The override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("There is no display to open the game's window on");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open the game's window on");
}

} // namespace

// Shared by the display and the deleter of each uploaded texture, so the renderer outlives the
// textures made with it. The renderer goes before its window, and the video subsystem last. Either
// pointer may be null if opening failed halfway.
struct Display::Device {
    SDL_Window* Window = nullptr;
    SDL_Renderer* Painter = nullptr;

    ~Device() {
        if (Painter)
            SDL_DestroyRenderer(Painter);
        if (Window)
            SDL_DestroyWindow(Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Display::Display(Kind kind, const char* title, int width, int height) {
    StartVideo(kind);
    // Made only once video has started, so that each successful start is matched by one quit, even
    // if a later step here throws.
    _device = std::make_shared<Device>();
    // With no display in reach, SDL settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("The display cannot be reached");

    const bool isDesktop = kind == Kind::Desktop;
    const Uint32 flags = SDL_WINDOW_HIDDEN | (isDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    _device->Window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_device->Window)
        Fail("The window cannot be opened");
    _device->Painter = SDL_CreateRenderer(_device->Window, -1, isDesktop ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!_device->Painter)
        Fail("The window cannot be drawn in");
    // SDL refuses a blend mode that the renderer lacks, so this call serves as the test. The next
    // one makes fills overwrite what is there.
    _blendsPremultiplied = SDL_SetRenderDrawBlendMode(_device->Painter, PremultipliedBlend()) == 0;
    SDL_SetRenderDrawBlendMode(_device->Painter, SDL_BLENDMODE_NONE);
}

Display::~Display() = default;

SDL_Window* Display::NativeWindow() const {
    return _device->Window;
}

Vec2 Display::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_device->Painter, &width, &height);
    return {width, height};
}

SDL_Texture* Display::Upload(Texture& texture) {
    if (!texture.Uploaded) {
        SDL_Texture* made = SDL_CreateTexture(_device->Painter, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              texture.Width, texture.Height);
        if (!made)
            Fail("A texture cannot be made");
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made, _blendsPremultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
        // The deleter holds the device, which keeps the renderer alive until the texture is
        // destroyed.
        texture.Uploaded.reset(made, [device = _device](SDL_Texture* old) { SDL_DestroyTexture(old); });
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.Uploaded.get());
    // Taking the list leaves it empty, so each piece is uploaded once and a further call only
    // returns the texture.
    for (auto& [x, y, pixels] : std::exchange(texture.Pending, {})) {
        if (!_blendsPremultiplied)
            pixels.Unpremultiply();
        const SDL_Rect place{x, y, pixels.Width, pixels.Height};
        // The last argument is the length of a row in bytes, at four bytes a pixel.
        SDL_UpdateTexture(uploaded, &place, pixels.Pixels.data(), pixels.Width * 4);
    }
    return uploaded;
}

void Display::Paint(const DrawList& list, Vec2 corner) {
    SDL_Renderer* painter = _device->Painter;
    // An upload in the middle of a picture would make the device finish what came before it.
    for (const DrawList::Batch& batch : list.Batches())
        Upload(*batch.Page);

    const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)); };
    const SDL_FRect area{corner.x, corner.y, list.Size().x, list.Size().y};
    const bool hasBars = list.Size() != PixelSize();
    // If the list does not match the output in size, everything is blackened first and the
    // background covers only the list's area.
    if (hasBars) {
        SDL_SetRenderDrawColor(painter, 0, 0, 0, 255);
        SDL_RenderClear(painter);
    }
    SDL_SetRenderDrawColor(painter, byte(list.Background.R), byte(list.Background.G), byte(list.Background.B), 255);
    hasBars ? SDL_RenderFillRectF(painter, &area) : SDL_RenderClear(painter);

    _vertices.clear();
    // The list's y points up and SDL's down: in an area at 10 with a height of 100, a y of 30
    // lands at 80.
    for (const auto& [position, tint, uv] : list.Vertices())
        _vertices.push_back(
            {{area.x + position.x, area.y + area.h - position.y}, {tint[0], tint[1], tint[2], tint[3]}, {uv.x, uv.y}});
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = Upload(*batch.Page);
        // Indices count from the batch's first vertex, so the vertex pointer is moved there and
        // the number of vertices reduced to match.
        if (_blendsPremultiplied)
            SDL_RenderGeometry(painter, texture, &_vertices[batch.FirstVertex],
                               static_cast<int>(_vertices.size()) - batch.FirstVertex,
                               &list.Indices()[batch.FirstIndex], batch.IndexCount);
        else
            PaintInSoftware(texture, list, batch);
    }
}

// The software painter knows only the plain blend modes, so each triangle chooses its own.
void Display::PaintInSoftware(SDL_Texture* texture, const DrawList& list, const DrawList::Batch& batch) {
    for (int first = 0; first < batch.IndexCount; first += 3) {
        const auto corners = std::span(list.Indices()).subspan(batch.FirstIndex + first, 3);
        const auto tintOf = [&](int index) { return list.Vertices()[batch.FirstVertex + index].Tint; };
        // Only a triangle with an alpha of 0 at all three corners is added; a mixed one is blended
        // as usual.
        const bool additive =
            std::all_of(corners.begin(), corners.end(), [&](int index) { return tintOf(index)[3] == 0; });
        std::array<SDL_Vertex, 3> triangle{};
        for (size_t i = 0; i < triangle.size(); ++i) {
            triangle[i] = _vertices[batch.FirstVertex + corners[i]];
            triangle[i].color = Straight(tintOf(corners[i]), additive);
        }
        // Set for each triangle, since neighbours that share the texture may need different modes.
        SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_device->Painter, texture, triangle.data(), 3, nullptr, 0);
    }
}

void Display::Present() {
    SDL_RenderPresent(_device->Painter);
}

// Call it after Paint and before Present, because SDL does not keep the back buffer's content once
// it is presented.
Bitmap Display::ReadPixels() const {
    const glm::ivec2 size(PixelSize());
    Bitmap picture(size.x, size.y);
    if (SDL_RenderReadPixels(_device->Painter, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), size.x * 4) != 0)
        Fail("The picture cannot be read");
    // Makes the picture opaque, whatever alpha the blending left in the target.
    for (Bitmap::Pixel& pixel : picture.Pixels)
        pixel[3] = 255;
    return picture;
}
