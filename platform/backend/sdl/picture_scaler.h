// Where the game's picture goes in the window and the copy that puts it
// there: whole pixels, centred, the rest of the window black. SDL's generic
// scaled blit costs several times this plain loop at full-screen sizes.
#ifndef KELMARIS_PLATFORM_BACKEND_SDL_PICTURE_SCALER_H
#define KELMARIS_PLATFORM_BACKEND_SDL_PICTURE_SCALER_H

#include <cstdint>
#include <vector>

namespace kel::sdl {

// The picture the game draws, in game pixels.
constexpr int kGameWidth = 320;
constexpr int kGameHeight = 240;

// The picture's rectangle in the window.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Placement&) const = default;
};

// A presented picture is the game's picture, or a whole-number enlargement
// of it (the enlarged modes hand over 640x480, each game pixel 2x2): the
// number of picture pixels per game pixel, 1 for any other size.
int PixelsPerGamePixel(int pictureWidth, int pictureHeight);

// The game picture (gameWidth x gameHeight) in a window of the given size:
// scaled by the largest whole k whose picture fits, centred. A window too
// small for even k = 1 still gets the whole picture, shrunk to fit with
// its shape kept. Empty when the window has no area.
Placement PlacePicture(int windowWidth, int windowHeight, int gameWidth = kGameWidth,
                       int gameHeight = kGameHeight);

// Copies a picture into its placement in a 32-bit destination, each
// destination pixel taking the nearest game pixel. The column table that a
// shrunk picture needs is kept between calls of the same sizes.
class PictureScaler {
public:
    void Scale(const uint32_t* source, int sourceWidth, int sourceHeight, int sourcePitchBytes,
               uint32_t* destination, int destinationPitchBytes, const Placement& placement);

private:
    void MakeColumns(int sourceWidth, int sourceHeight, const Placement& placement);

    std::vector<int> sourceColumn_;  // per destination column
    int sourceWidth_ = 0, sourceHeight_ = 0;
    Placement placement_;
};

}  // namespace kel::sdl

#endif
