#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Channels from 0 to 1, alpha not premultiplied. The default is opaque white, which tints nothing.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or a plain name such as "green".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    constexpr Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    constexpr Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color WHITE;
constexpr Color BLACK = Color::Hex(0x000000);
constexpr Color CLEAR = Color::Hex(0x000000, 0);
constexpr Color GREY = Color::Hex(0x808080);
constexpr Color RED = Color::Hex(0xff4d5e);
constexpr Color GREEN = Color::Hex(0x5fd94a);
constexpr Color BLUE = Color::Hex(0x4aa8ff);
constexpr Color YELLOW = Color::Hex(0xffdf3c);
constexpr Color ORANGE = Color::Hex(0xf59b1b);
} // namespace Colors
