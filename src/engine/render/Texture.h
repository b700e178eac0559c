#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// Pixels in memory, top row first: red, green, blue and alpha bytes, with the alpha premultiplied.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    // Throws if the bytes are no picture.
    static Bitmap Decode(std::string_view file);
    // As a JPEG if the name ends in .jpg or .jpeg, and otherwise as a PNG. Throws if the file cannot be written.
    void Save(const std::filesystem::path& path) const;
    // Small files that still show the outlines cleanly.
    static constexpr int JPEG_QUALITY = 85;

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    // Half the size, rounded up.
    Bitmap Halved() const;
    // With the outermost pixels repeated once on every side.
    Bitmap Extruded() const;
    // Keeps the shape and paints it white.
    void Whiten();
    void Unpremultiply();

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

// A picture that a display can draw from. Its pixels wait here only until a display takes them, so they are never
// held twice, and a world is drawn by one display all its life.
struct Texture {
    struct Patch {
        int X;
        int Y;
        Bitmap Pixels;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Patch> Pending;
    // The display's own copy.
    std::shared_ptr<void> Uploaded;
};

// A rectangle of a texture. Uv.Min is where the picture's bottom left corner lies, and Uv.Max its top right.
struct TextureRegion {
    Texture* Page = nullptr;
    Rect Uv;

    // The texture coordinates of a point given from 0 to 1 across the region, y up.
    Vec2 At(Vec2 point) const { return Uv.Min + Uv.Size() * point; }
    TextureRegion Part(const Rect& part) const { return {Page, {At(part.Min), At(part.Max)}}; }
};
