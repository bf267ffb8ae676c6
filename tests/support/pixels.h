// Looking at the pictures the game drew: rectangles of the back screen (or
// of a graphic) compared exactly or by hash, without caring what the art
// looks like.
#ifndef KELMARIS_TESTS_SUPPORT_PIXELS_H
#define KELMARIS_TESTS_SUPPORT_PIXELS_H

#include <cstdint>
#include <vector>

namespace testsupport {

// The rectangle [x1, x2) x [y1, y2).
uint64_t HashPixels(int screen, int x1, int y1, int x2, int y2);
std::vector<uint32_t> Pixels(int screen, int x1, int y1, int x2, int y2);
// Whether the rectangle of the back screen holds a pixel of the colour.
bool HasColour(int x1, int y1, int x2, int y2, uint32_t colour);

}  // namespace testsupport

#endif
