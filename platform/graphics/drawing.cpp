// Drawing graphics, lines and boxes into the current draw target.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/graphics/draw_state.h"
#include "platform/graphics/graphic_table.h"
#include "platform/graphics/pixel_routines.h"
#include "platform/platform.h"

namespace kel::graphics {
namespace {

// A drawn picture larger than this either way is not drawn: SDL may scale
// or turn a picture through a temporary surface of the drawn size.
constexpr double kMaxDrawnSide = 8192.0;

// Lines longer than this are cut to the target first, so that a wild
// coordinate never makes millions of points.
constexpr int kMaxUnclippedLine = 16384;

Rgb BrightnessTint() { return CurrentDrawState().brightness; }

// Sets the renderer's colour and blending for a box or a line. False when
// the draw would change nothing.
bool PrepareShape(Canvas* target, unsigned int colour) {
    if (!target || DrawIsInvisible()) return false;
    Rgb rgb = Brightened(colour);
    uint8_t alpha = DrawAlpha();
    SDL_Renderer* renderer = target->renderer.get();
    SDL_SetRenderDrawBlendMode(renderer, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, rgb.r, rgb.g, rgb.b, alpha);
    return true;
}

// The points of the line from (x1, y1) up to but not including (x2, y2).
// SDL's own line always draws both ends, and a blended line must not touch
// the end pixel of one line twice; so the points are made here.
void LinePoints(int x1, int y1, int x2, int y2, std::vector<SDL_Point>* points) {
    points->clear();
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        points->push_back(SDL_Point{x, y});
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

bool Wild(int value) { return value < -kMaxUnclippedLine || value > kMaxUnclippedLine; }

}  // namespace
}  // namespace kel::graphics

using namespace kel::graphics;

int DrawGraph(int x, int y, int handle, int transFlag) {
    Graphic* graphic = FindGraphic(handle);
    if (!graphic) return -1;
    const SDL_Rect& area = graphic->area;
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(area.w),
                  static_cast<float>(area.h)};
    CopyToTarget(*graphic->picture, area, dst, 0.0, false, transFlag != 0, BrightnessTint());
    return 0;
}

int DrawStretchGraph(int x1, int y1, int x2, int y2, int handle, int transFlag) {
    Graphic* graphic = FindGraphic(handle);
    if (!graphic) return -1;
    const long long width = static_cast<long long>(x2) - x1;
    const long long height = static_cast<long long>(y2) - y1;
    if (width <= 0 || height <= 0) return 0;
    if (width > kMaxDrawnSide || height > kMaxDrawnSide) return -1;
    SDL_FRect dst{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(width),
                  static_cast<float>(height)};
    CopyToTarget(*graphic->picture, graphic->area, dst, 0.0, false, transFlag != 0,
                 BrightnessTint());
    return 0;
}

int DrawRotatedGraph(int cx, int cy, double scale, double angle, int handle, int transFlag,
                     int turnFlag) {
    Graphic* graphic = FindGraphic(handle);
    if (!graphic) return -1;
    if (!std::isfinite(scale) || !std::isfinite(angle)) return -1;
    const SDL_Rect& area = graphic->area;
    const double width = area.w * scale;
    const double height = area.h * scale;
    if (!(width > 0.0) || !(height > 0.0)) return 0;
    if (width > kMaxDrawnSide || height > kMaxDrawnSide) return -1;
    SDL_FRect dst{static_cast<float>(cx - width / 2.0), static_cast<float>(cy - height / 2.0),
                  static_cast<float>(width), static_cast<float>(height)};
    // SDL turns clockwise on screen for positive degrees, as the game does
    // for positive radians.
    double degrees = std::fmod(angle * 180.0 / std::numbers::pi, 360.0);
    CopyToTarget(*graphic->picture, area, dst, degrees, turnFlag != 0, transFlag != 0,
                 BrightnessTint());
    return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour) {
    Canvas* target = TargetCanvas();
    if (!PrepareShape(target, colour)) return target ? 0 : -1;
    if (Wild(x1) || Wild(y1) || Wild(x2) || Wild(y2)) {
        SDL_Rect bounds{-1, -1, target->surface->w + 2, target->surface->h + 2};
        if (!SDL_IntersectRectAndLine(&bounds, &x1, &y1, &x2, &y2)) return 0;
    }
    static std::vector<SDL_Point> points;
    LinePoints(x1, y1, x2, y2, &points);
    if (points.empty()) return 0;
    SDL_RenderDrawPoints(target->renderer.get(), points.data(), static_cast<int>(points.size()));
    target->MarkChangedBySdl();
    return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fillFlag) {
    // An opaque filled box sets every pixel it covers.
    const bool overwrites = fillFlag && x2 > x1 && y2 > y1 && DrawAlpha() == 255;
    const SDL_Rect box{
        x1, y1, static_cast<int>(std::min<long long>(static_cast<long long>(x2) - x1, INT32_MAX)),
        static_cast<int>(std::min<long long>(static_cast<long long>(y2) - y1, INT32_MAX))};
    Canvas* target = TargetCanvas(overwrites ? &box : nullptr);
    if (!target || DrawIsInvisible()) return target ? 0 : -1;
    if (x2 <= x1 || y2 <= y1) return 0;
    if (fillFlag) {
        const Rgb rgb = Brightened(colour);
        FillPixels(target->Pixels(), x1, y1, x2, y2, GetColorValue(rgb.r, rgb.g, rgb.b),
                   DrawAlpha());
        target->MarkChanged();
        return 0;
    }
    PrepareShape(target, colour);
    // Edges beyond the target stay beyond it, and the sizes cannot overflow.
    x1 = std::clamp(x1, -1, target->surface->w + 1);
    x2 = std::clamp(x2, -1, target->surface->w + 1);
    y1 = std::clamp(y1, -1, target->surface->h + 1);
    y2 = std::clamp(y2, -1, target->surface->h + 1);
    const int width = x2 - x1;
    const int height = y2 - y1;
    if (width <= 0 || height <= 0) return 0;
    // Strips that do not overlap, so a blended outline is even.
    SDL_Rect strips[4];
    int count = 0;
    strips[count++] = SDL_Rect{x1, y1, width, 1};
    if (height > 1) strips[count++] = SDL_Rect{x1, y2 - 1, width, 1};
    if (height > 2) {
        strips[count++] = SDL_Rect{x1, y1 + 1, 1, height - 2};
        if (width > 1) strips[count++] = SDL_Rect{x2 - 1, y1 + 1, 1, height - 2};
    }
    SDL_RenderFillRects(target->renderer.get(), strips, count);
    target->MarkChangedBySdl();
    return 0;
}
