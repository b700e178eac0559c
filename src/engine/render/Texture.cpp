/*
 * Converts between picture files and premultiplied bitmaps, and derives the smaller, padded and
 * white versions. Decode premultiplies and Save undoes that on a copy. SDL failures surface as
 * exceptions carrying SDL's message.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <cstring>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, which is freed when the result goes out of scope.
Surface Checked(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

} // namespace

Bitmap Bitmap::Decode(std::string_view file) {
    // The final 1 makes SDL_image close the stream, on failure too.
    Surface surface = Checked(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    // Rows are copied singly because a surface's pitch may exceed the width times 4.
    for (int y = 0; y < bitmap.Height; ++y, row += surface->pitch)
        std::memcpy(&bitmap.At(0, y), row, bitmap.Width * sizeof(Pixel));
    // Opaque pixels need no change. Otherwise 200 at alpha 128 becomes 25727 / 255, that is 100.
    for (Pixel& pixel : bitmap.Pixels)
        for (int channel = 0; pixel[3] != 255 && channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& path) const {
    Bitmap straight = *this;
    straight.Unpremultiply();
    // The surface borrows the pixels of `straight`, which must therefore outlive it.
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(straight.Pixels.data(), Width, Height, 32,
                                                                       Width * 4, SDL_PIXELFORMAT_RGBA32));
    const std::string extension = path.extension().string();
    const bool isJpeg = extension == ".jpg" || extension == ".jpeg";
    if ((isJpeg ? IMG_SaveJPG(surface.get(), path.c_str(), JPEG_QUALITY) : IMG_SavePNG(surface.get(), path.c_str())) !=
        0)
        throw std::runtime_error(SDL_GetError());
}

Bitmap Bitmap::Halved() const {
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    for (int y = 0; y < half.Height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        // With an odd height the last row is averaged with itself; the columns below do likewise.
        const Pixel* lower = &At(0, std::min(2 * y + 1, Height - 1));
        for (int x = 0; x < half.Width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, Width - 1);
            // Adding 2 before dividing by 4 rounds to the nearest value. Averaging premultiplied
            // colours keeps transparent pixels from tinting the edges.
            for (int c = 0; c < 4; ++c)
                half.At(x, y)[c] = (upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c] + 2) / 4;
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap padded(Width + 2, Height + 2);
    // Clamping makes padded columns 0 and 1 both read source column 0, and the corners repeat the
    // corner pixels.
    for (int y = 0; y < padded.Height; ++y)
        for (int x = 0; x < padded.Width; ++x)
            padded.At(x, y) = At(std::clamp(x - 1, 0, Width - 1), std::clamp(y - 1, 0, Height - 1));
    return padded;
}

void Bitmap::Whiten() {
    // Premultiplied white has every channel equal to its alpha.
    for (Pixel& pixel : Pixels)
        pixel.fill(uint8_t{pixel[3]});
}

void Bitmap::Unpremultiply() {
    // Alpha 0 is skipped, as it would divide by zero. 100 at alpha 128 gives 199; the cap catches
    // a channel greater than its alpha.
    for (Pixel& pixel : Pixels)
        for (int channel = 0; pixel[3] != 0 && pixel[3] != 255 && channel < 3; ++channel)
            pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
}
