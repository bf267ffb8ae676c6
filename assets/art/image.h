// An RGB picture in memory and the colour arithmetic the art is drawn with.
// Colours are 0x00RRGGBB; cyan is the sheets' transparent colour.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace art {

using Colour = std::uint32_t;

inline constexpr Colour kTransparent = 0x00FFFF;

constexpr Colour Rgb(int r, int g, int b)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return (static_cast<Colour>(clamp(r)) << 16) | (static_cast<Colour>(clamp(g)) << 8) | static_cast<Colour>(clamp(b));
}
constexpr int Red(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int Green(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int Blue(Colour c)
{
    return static_cast<int>(c & 0xFF);
}

// t of 256 parts of `to`, the rest of `from`.
constexpr Colour Mix(Colour from, Colour to, int t)
{
    return Rgb(Red(from) + (Red(to) - Red(from)) * t / 256, Green(from) + (Green(to) - Green(from)) * t / 256,
               Blue(from) + (Blue(to) - Blue(from)) * t / 256);
}
// percent of the colour's brightness (above 100 brightens).
constexpr Colour Shade(Colour c, int percent)
{
    return Rgb(Red(c) * percent / 100, Green(c) * percent / 100, Blue(c) * percent / 100);
}

class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = kTransparent);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the picture reads as transparent and writes are dropped, so the
    // drawing code never has to clip.
    Colour At(int x, int y) const;
    bool Opaque(int x, int y) const { return At(x, y) != kTransparent; }
    void Set(int x, int y, Colour c);
    // Lays c over the pixel with alpha/256 coverage; transparent pixels stay so.
    void Tint(int x, int y, Colour c, int alpha);

    std::span<const Colour> Pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

}  // namespace art
