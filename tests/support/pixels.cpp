/*
 * Reads rectangles pixel by pixel, row by row from the top, through ReadPixel. The right and
 * bottom edges are excluded, so an empty rectangle gives the starting hash, an empty vector or
 * false.
 */
#include "tests/support/pixels.h"

#include "platform/graphics/screens.h"
#include "platform/platform.h"

namespace testsupport {

uint64_t HashPixels(int screen, int x1, int y1, int x2, int y2)
{
    uint64_t hash = 1469598103934665603ull;
    for (int y = y1; y < y2; y++) {
        for (int x = x1; x < x2; x++) {
            // Multiplying after each xor makes the hash depend on pixel order, not just on the
            // colours present.
            hash = (hash ^ kel::graphics::ReadPixel(screen, x, y)) * 1099511628211ull;
        }
    }
    return hash;
}

std::vector<uint32_t> Pixels(int screen, int x1, int y1, int x2, int y2)
{
    std::vector<uint32_t> pixels;
    for (int y = y1; y < y2; y++) {
        for (int x = x1; x < x2; x++) pixels.push_back(kel::graphics::ReadPixel(screen, x, y));
    }
    return pixels;
}

bool HasColour(int x1, int y1, int x2, int y2, uint32_t colour)
{
    for (int y = y1; y < y2; y++) {
        for (int x = x1; x < x2; x++) {
            if (kel::graphics::ReadPixel(SCREEN_BACK, x, y) == colour) return true;
        }
    }
    return false;
}

}  // namespace testsupport
