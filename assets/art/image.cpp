/*
 * Pixels sit row after row in one vector, so in a picture 10 wide (3, 2) is element 23. At and Set
 * check Inside before indexing, and Tint goes through both.
 */
#include "assets/art/image.h"

namespace art {

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill)
{
}

Colour Image::At(int x, int y) const
{
    return Inside(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : kTransparent;
}

void Image::Set(int x, int y, Colour c)
{
    if (Inside(x, y)) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
    }
}

void Image::Tint(int x, int y, Colour c, int alpha)
{
    if (Opaque(x, y)) {
        Set(x, y, Mix(At(x, y), c, alpha));
    }
}

}  // namespace art
