/*
 * Paints shapes, patterns and copies pixel by pixel into images, keeping no state between calls.
 * Larger operations rest on smaller ones: Stroke builds a polygon, SmoothNoise blends four Noise
 * values, and Gradient goes through DitheredMix to Bayer. One colour, kTransparent, marks empty
 * pixels; Blit and BlitScaled skip it, and Outline and TopLight find edges by it. QuantizeTo16Bit
 * belongs after the other drawing, since later blends could bring back colours outside the 16-bit
 * set.
 */
#include "assets/art/draw.h"

#include <algorithm>
#include <cmath>

namespace art {

// x1 and y1 are exclusive, so rectangles that share a bound meet without overlap, and a reversed
// or empty range draws nothing.
void FillRect(Image& image, int x0, int y0, int x1, int y1, Colour c)
{
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) {
            image.Set(x, y, c);
        }
    }
}

void FillEllipse(Image& image, double cx, double cy, double rx, double ry, Colour c)
{
    if (rx <= 0 || ry <= 0) {
        return;
    }
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); y++) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); x++) {
            // Tests pixel centres. With cx = 10 and both radii 2, the widest row covers columns 8
            // to 11, four pixels evenly around the centre.
            double dx = (x + 0.5 - cx) / rx;
            double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) {
                image.Set(x, y, c);
            }
        }
    }
}

void Ring(Image& image, double cx, double cy, double inner, double outer, Colour c)
{
    for (int y = static_cast<int>(std::floor(cy - outer)); y <= static_cast<int>(std::ceil(cy + outer)); y++) {
        for (int x = static_cast<int>(std::floor(cx - outer)); x <= static_cast<int>(std::ceil(cx + outer)); x++) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= outer && d >= inner) {
                image.Set(x, y, c);
            }
        }
    }
}

void FillPolygon(Image& image, const std::vector<Point>& points, Colour c)
{
    if (points.size() < 3) {
        return;
    }
    double top = points[0].y;
    double bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); y++) {
        double sy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); i++) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Counts an edge at one end and not at the other, so a scan line through a vertex
            // isn't counted twice. Horizontal edges fail both tests, which also keeps the division
            // below from a zero height.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Takes the pixels whose centres lie between the two crossings: 2.2 and 5.7 give
            // columns 2 to 5.
            int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
            for (int x = from; x <= to; x++) {
                image.Set(x, y, c);
            }
        }
    }
}

void Line(Image& image, int x0, int y0, int x1, int y1, Colour c)
{
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        image.Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Both tests use the error from before the step, so one pass can move diagonally. From (0,
        // 0) to (3, 1) this sets (0, 0), (1, 0), (2, 1) and (3, 1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Stroke(Image& image, Point from, Point to, double width, Colour c)
{
    double dx = to.x - from.x;
    double dy = to.y - from.y;
    double length = std::hypot(dx, dy);
    // With no direction there is no normal, and the division below would be by zero, so the stroke
    // becomes a round dot.
    if (length == 0) {
        FillEllipse(image, from.x, from.y, width / 2, width / 2, c);
        return;
    }
    double nx = -dy / length * width / 2;
    double ny = dx / length * width / 2;
    FillPolygon(
        image, {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
        c);
}

void Outline(Image& image, Colour edge)
{
    // Neighbours are read from a copy; otherwise freshly drawn edge pixels would count as shape
    // and the outline would spread.
    Image before = image;
    for (int y = 0; y < image.Height(); y++) {
        for (int x = 0; x < image.Width(); x++) {
            if (!before.Opaque(x, y) && (before.Opaque(x - 1, y) || before.Opaque(x + 1, y) ||
                                         before.Opaque(x, y - 1) || before.Opaque(x, y + 1))) {
                image.Set(x, y, edge);
            }
        }
    }
}

void TopLight(Image& image, int lighten, int darken)
{
    Image before = image;
    for (int y = 0; y < image.Height(); y++) {
        for (int x = 0; x < image.Width(); x++) {
            if (!before.Opaque(x, y)) {
                continue;
            }
            // The top edge is tested first, so a part one pixel thick is lightened and not
            // darkened.
            if (!before.Opaque(x, y - 1)) {
                image.Set(x, y, Shade(before.At(x, y), 100 + lighten));
            } else if (!before.Opaque(x, y + 1) && y + 1 < image.Height()) {
                image.Set(x, y, Shade(before.At(x, y), 100 - darken));
            }
        }
    }
}

Image Mirrored(const Image& image)
{
    Image out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); y++) {
        for (int x = 0; x < image.Width(); x++) {
            out.Set(image.Width() - 1 - x, y, image.At(x, y));
        }
    }
    return out;
}

void Blit(Image& dst, const Image& src, int x, int y)
{
    for (int sy = 0; sy < src.Height(); sy++) {
        for (int sx = 0; sx < src.Width(); sx++) {
            if (src.Opaque(sx, sy)) {
                dst.Set(x + sx, y + sy, src.At(sx, sy));
            }
        }
    }
}

void BlitScaled(Image& dst, const Image& src, int x, int y, int w, int h)
{
    for (int dy = 0; dy < h; dy++) {
        for (int dx = 0; dx < w; dx++) {
            int sx = dx * src.Width() / w;
            // Picks the nearest source row by whole division: shrinking 40 rows to 30 reads 0, 1,
            // 2, 4 and so drops one row in four.
            int sy = dy * src.Height() / h;
            if (src.Opaque(sx, sy)) {
                dst.Set(x + dx, y + dy, src.At(sx, sy));
            }
        }
    }
}

int Noise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates work too. The same inputs
    // give the same value from 0 to 255, which keeps seeded patterns repeatable.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<int>(h & 0xFF);
}

int SmoothNoise(double x, double y, double cell, int seed)
{
    double gx = x / cell;
    double gy = y / cell;
    int ix = static_cast<int>(std::floor(gx));
    int iy = static_cast<int>(std::floor(gy));
    double fx = gx - ix;
    double fy = gy - iy;
    // Eases the blend so that it flattens at the lattice points, where plain linear steps would
    // show creases: 0.25 becomes about 0.16, and 0.5 stays.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = Noise(ix, iy, seed);
    double b = Noise(ix + 1, iy, seed);
    double c = Noise(ix, iy + 1, seed);
    double d = Noise(ix + 1, iy + 1, seed);
    double top = a + (b - a) * fx;
    double bottom = c + (d - c) * fx;
    return static_cast<int>(top + (bottom - top) * fy);
}

int Bayer(int x, int y)
{
    static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return kMatrix[y & 3][x & 3];
}

Colour DitheredMix(Colour from, Colour to, int t, int x, int y)
{
    // Eight bands across the blend, stepped with the Bayer threshold so the
    // edges between bands break up into the classic checker pattern.
    int band = t * 8;
    int whole = band / 256;
    int fraction = (band % 256) / 16;
    // For t = 100, whole is 3 and fraction is 2, so the cells with thresholds 0 and 1, two in
    // sixteen, move up to 4. Those pixels mix at 128 and the rest at 96.
    if (fraction > Bayer(x, y)) {
        whole++;
    }
    return Mix(from, to, std::min(256, whole * 32));
}

void Gradient(Image& image, int x0, int y0, int x1, int y1, Colour top, Colour bottom)
{
    // One less than the row count, so the last row reaches t = 256 and the full bottom colour. The
    // minimum of 1 covers a single row.
    int rows = std::max(1, y1 - y0 - 1);
    for (int y = y0; y < y1; y++) {
        int t = (y - y0) * 256 / rows;
        for (int x = x0; x < x1; x++) {
            image.Set(x, y, DitheredMix(top, bottom, t, x, y));
        }
    }
}

void QuantizeTo16Bit(Image& image)
{
    for (int y = 0; y < image.Height(); y++) {
        for (int x = 0; x < image.Width(); x++) {
            Colour c = image.At(x, y);
            if (c == kTransparent) {
                continue;
            }
            int r = Red(c) >> 3;
            int g = Green(c) >> 2;
            int b = Blue(c) >> 3;
            // Copies the top bits into the freed low ones, so white stays 255 while 200 becomes
            // 206.
            Colour q = Rgb((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
            // A colour close to cyan could round to the transparent one and leave a hole, so it
            // moves to a neighbouring colour that this rounding keeps as it is.
            if (q == kTransparent) {
                q = Rgb(8, 247, 247);
            }
            image.Set(x, y, q);
        }
    }
}

}  // namespace art
