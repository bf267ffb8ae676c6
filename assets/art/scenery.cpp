/*
 * Paints landscape pieces into the caller's picture, which is built up from back to front because
 * nearer things overwrite farther ones. Positions, sizes and ragged edges come from Noise and
 * SmoothNoise, fed with an index or a coordinate and mostly the caller's seed, and the arithmetic
 * takes their values as 0 to 255. Objects stand on row base and grow upward as scale grows.
 * SnowCaps finds rock by its exact colour, so it has to run after Ridge and before Texture or Haze
 * changes that colour.
 */
#include "assets/art/scenery.h"

#include <algorithm>
#include <cmath>

namespace art {

// Fills each column from a noisy skyline down to the row before fillTo. A larger roughness makes
// the bumps narrower; it divides, so it must not be 0.
void Ridge(Image& image, int base, int height, double roughness, Colour c, int seed, int fillTo)
{
    for (int x = 0; x < image.Width(); x++) {
        double broad = SmoothNoise(x, 0, 40 / roughness, seed) / 255.0;
        double fine = SmoothNoise(x, 7, 9 / roughness, seed + 1) / 255.0;
        // Broad hills carry 80 percent of the height and fine bumps 20. With base 150, height 50,
        // broad 0.5 and fine 1.0 the rise is 30, so the column starts at row 120.
        int top = base - static_cast<int>(height * (broad * 0.8 + fine * 0.2));
        for (int y = top; y < fillTo; y++) {
            image.Set(x, y, c);
        }
    }
}

void SnowCaps(Image& image, int top, int cap, Colour rock, Colour snow)
{
    for (int x = 0; x < image.Width(); x++) {
        for (int y = top; y < top + cap + 12; y++) {
            // An exact match leaves sky, other ridges and snow already laid untouched.
            if (image.At(x, y) != rock) {
                continue;
            }
            int depth = 0;
            while (depth < 6 && image.At(x, y - depth - 1) == rock) {
                depth++;
            }
            // The remainder moves the snow line down by 0 to 3 rows per column, which makes it
            // ragged: top 60, cap 10 and a noise value of 6 stop the snow before row 72.
            if (y < top + cap + Noise(x, 0, 5) % 4 && depth < 4 + Noise(x, 1, 5) % 3) {
                image.Set(x, y, snow);
            }
        }
    }
}

void Clouds(Image& image, int top, int bottom, int count, Colour light, Colour shade, int seed)
{
    for (int i = 0; i < count; i++) {
        int cx = Noise(i, 0, seed) * image.Width() / 256;
        // max keeps the band at least one row deep, so with bottom at or above top the clouds
        // gather on row top.
        int cy = top + Noise(i, 1, seed) * std::max(1, bottom - top) / 256;
        int length = 18 + Noise(i, 2, seed) % 40;
        // A length of 18 to 57 gives 3 to 11 puffs, 5 pixels apart. p therefore stays below 11,
        // and the noise rows p + 3 and p + 20 never coincide.
        for (int p = 0; p < length / 5; p++) {
            double px = cx - length / 2.0 + p * 5 + Noise(i, p + 3, seed) % 4;
            double r = 3 + Noise(i, p + 20, seed) % 5;
            // The shade is slightly larger and a row lower, so it still shows as an underside once
            // the light puff lies over it.
            FillEllipse(image, px, cy + 1, r + 1, r * 0.6, shade);
            FillEllipse(image, px, cy, r, r * 0.55, light);
        }
    }
}

void Stars(Image& image, int top, int bottom, int count, int seed)
{
    for (int i = 0; i < count; i++) {
        // On a picture 320 wide the 256 noise values reach only every column or every second one;
        // the extra 0 or 1 lets stars fall in the skipped columns too.
        int x = Noise(i, 0, seed) * image.Width() / 256 + Noise(i, 5, seed) % 2;
        int y = top + Noise(i, 1, seed) * std::max(1, bottom - top) / 256;
        int bright = 120 + Noise(i, 2, seed) / 2;
        Colour c = Rgb(bright, bright, std::min(255, bright + 30));
        image.Set(x, y, c);
        // 20 of the 256 possible values pass, so about one star in thirteen gets the dim cross.
        if (Noise(i, 3, seed) > 235) {  // a few big twinkling ones
            image.Set(x - 1, y, Shade(c, 60));
            image.Set(x + 1, y, Shade(c, 60));
            image.Set(x, y - 1, Shade(c, 60));
            image.Set(x, y + 1, Shade(c, 60));
        }
    }
}

void RoundTree(Image& image, int x, int base, double scale, Colour leaves, int seed)
{
    double h = 30 * scale;
    double r = 9 * scale;
    // The trunk goes first and ends inside the crown: at scale 1 and base 100 it starts at row 86,
    // while the crown reaches down to about 87.
    FillRect(image, x - std::max(1, static_cast<int>(scale * 2)), static_cast<int>(base - h * 0.45),
             x + std::max(1, static_cast<int>(scale * 2)), base, Rgb(90, 60, 36));
    double cy = base - h + r;
    // Five darker clumps, scattered around a point below the crown's centre, peep out from behind
    // it and break up its round edge.
    for (int i = 0; i < 5; i++) {
        double ox = (Noise(i, 0, seed) - 128) / 128.0 * r * 0.6;
        double oy = (Noise(i, 1, seed) - 128) / 128.0 * r * 0.4;
        FillEllipse(image, x + ox, cy + oy + r * 0.3, r * 0.75, r * 0.7, Shade(leaves, 75));
    }
    FillEllipse(image, x, cy, r, r * 0.95, leaves);
    FillEllipse(image, x - r * 0.3, cy - r * 0.3, r * 0.45, r * 0.4, Shade(leaves, 125));
}

void PineTree(Image& image, int x, int base, double scale, Colour needles)
{
    double h = 34 * scale;
    FillRect(image, x - std::max(1, static_cast<int>(scale)), static_cast<int>(base - h * 0.25),
             x + std::max(1, static_cast<int>(scale * 1.5)), base, Rgb(80, 54, 34));
    // Tiers go from the top down, each wider than the last. At scale 1 they start 7.5 rows apart
    // but are 14.3 high, so a lower tier's tip overlaps the foot of the one above.
    for (int tier = 0; tier < 3; tier++) {
        double top = base - h + tier * h * 0.22;
        double bottom = top + h * 0.42;
        double half = (5 + tier * 2.5) * scale;
        FillPolygon(image, {{x + 0.5, top}, {x + 0.5 + half, bottom}, {x + 0.5 - half, bottom}},
                    tier % 2 ? Shade(needles, 85) : needles);
        // The left edge of the tier is lightened, as if lit from that side.
        FillPolygon(image, {{x + 0.5, top}, {x + 0.5 - half * 0.2, bottom}, {x + 0.5 - half, bottom}},
                    Shade(needles, 120));
    }
}

void Bush(Image& image, int x, int base, double scale, Colour leaves)
{
    FillEllipse(image, x - 3 * scale, base - 3 * scale, 4 * scale, 3.5 * scale, Shade(leaves, 85));
    FillEllipse(image, x + 3 * scale, base - 3 * scale, 4 * scale, 3.2 * scale, Shade(leaves, 90));
    // The middle clump comes after the two darker side ones and overlaps them, which puts it in
    // front.
    FillEllipse(image, x, base - 5 * scale, 4.5 * scale, 4 * scale, leaves);
    FillEllipse(image, x - 1 * scale, base - 6.5 * scale, 2 * scale, 1.5 * scale, Shade(leaves, 125));
}

void Rock(Image& image, int x, int base, double scale, Colour stone, int seed)
{
    // The seed picks the size: half-width 8 to 13 and height 6 to 11, before scaling.
    double w = (8 + Noise(0, 0, seed) % 6) * scale;
    double h = (6 + Noise(1, 0, seed) % 6) * scale;
    FillPolygon(image,
                {{x - w, base + 0.0},
                 {x - w * 0.8, base - h * 0.6},
                 {x - w * 0.3, base - h},
                 {x + w * 0.4, base - h * 0.9},
                 {x + w, base - h * 0.3},
                 {x + w, base + 0.0}},
                stone);
    FillPolygon(image,
                {{x - w * 0.8, base - h * 0.6},
                 {x - w * 0.3, base - h},
                 {x + w * 0.1, base - h * 0.95},
                 {x - w * 0.4, base - h * 0.4}},
                Shade(stone, 130));
    // The shaded right face shares its outer corners with the outline above, so change both
    // together.
    FillPolygon(
        image, {{x + w * 0.4, base - h * 0.9}, {x + w, base - h * 0.3}, {x + w, base + 0.0}, {x + w * 0.5, base + 0.0}},
        Shade(stone, 72));
}

void GrassTufts(Image& image, int y0, int y1, Colour blade, int density, int seed)
{
    for (int y = y0; y < y1; y++) {
        for (int x = 0; x < image.Width(); x++) {
            // density is out of 256: 26 roots a tuft on about a tenth of the pixels.
            if (Noise(x, y, seed) < density) {
                image.Set(x, y, blade);
                // The lighter tip is one row up, so the first row also paints row y0 - 1, and a
                // tip may cover a blade from the row before.
                image.Set(x, y - 1, Shade(blade, 120));
            }
        }
    }
}

void Texture(Image& image, int y0, int y1, int amount, int seed)
{
    for (int y = y0; y < y1; y++) {
        for (int x = 0; x < image.Width(); x++) {
            // Shading the transparent colour would turn it into a visible dark cyan, so those
            // pixels are skipped.
            if (!image.Opaque(x, y)) {
                continue;
            }
            int n = Noise(x, y, seed);
            // About twice as many pixels are darkened as lightened: amount 40 darkens values 0 to
            // 39 and lightens 236 to 255.
            if (n < amount) {
                image.Set(x, y, Shade(image.At(x, y), 86));
            } else if (n > 255 - amount / 2) {
                image.Set(x, y, Shade(image.At(x, y), 112));
            }
        }
    }
}

void Palace(Image& image, int cx, int base, double scale, Colour wall, Colour roof)
{
    // Plans are in units from the middle of the foot, with y counted upward, hence the swap of y0
    // and y1. At cx 160, base 120, scale 0.5 the curtain wall covers x 130 to 190 and y 109 to
    // 120.
    auto box = [&](double x0, double y0, double x1, double y1, Colour c) {
        FillRect(image, static_cast<int>(cx + x0 * scale), static_cast<int>(base - y1 * scale),
                 static_cast<int>(cx + x1 * scale), static_cast<int>(base - y0 * scale), c);
    };
    auto spire = [&](double x, double y, double half, double height, Colour c) {
        FillPolygon(image,
                    {{cx + (x - half) * scale, base - y * scale},
                     {cx + x * scale, base - (y + height) * scale},
                     {cx + (x + half) * scale, base - y * scale}},
                    c);
    };
    // Curtain wall with battlements.
    box(-60, 0, 60, 22, Shade(wall, 90));
    // Merlons 3 units wide every 6 units leave gaps of the same width.
    for (int i = -60; i < 60; i += 6) {
        box(i, 22, i + 3, 25, Shade(wall, 90));
    }
    // Keep and halls.
    box(-34, 0, 34, 40, wall);
    box(-34, 38, 34, 40, Shade(wall, 120));
    box(-14, 0, 14, 62, Shade(wall, 108));
    spire(0, 62, 18, 20, roof);
    for (double tx : {-48.0, 48.0, -28.0, 28.0}) {
        // The outer towers at 48 are lower and darker than the inner ones at 28, which sets them
        // back. Pole and banner start from th + 14, the tip of the spire.
        double th = std::fabs(tx) > 40 ? 34 : 50;
        box(tx - 6, 0, tx + 6, th, Shade(wall, std::fabs(tx) > 40 ? 95 : 104));
        spire(tx, th, 8, 14, roof);
        box(tx - 1, th + 14, tx + 1, th + 20, Rgb(90, 60, 40));   // flag pole
        box(tx + 1, th + 16, tx + 6, th + 20, Rgb(220, 40, 40));  // banner
    }
    // Windows and the gate.
    for (double wx = -30; wx < 30; wx += 8) {
        // Drawn after the keep, so the row of windows runs across it as well as the halls.
        box(wx, 26, wx + 3, 32, Rgb(60, 50, 90));
    }
    for (double wy = 44; wy < 58; wy += 7) {
        box(-8, wy, -5, wy + 4, Rgb(255, 220, 120));
        box(5, wy, 8, wy + 4, Rgb(255, 220, 120));
    }
    box(-8, 0, 8, 16, Rgb(60, 40, 30));
    // An ellipse centred on the gate's upper edge rounds it into an arch.
    FillEllipse(image, cx, base - 16 * scale, 8 * scale, 5 * scale, Rgb(60, 40, 30));
}

void TankSilhouette(Image& image, int x, int base, double scale, Colour c, bool facingRight)
{
    double d = facingRight ? 1 : -1;
    // x is the tank's rear, not its middle: the body runs 40 units from there in the facing
    // direction, and multiplying by d mirrors the lot.
    auto px = [&](double v) { return x + v * d * scale; };
    auto py = [&](double v) { return base - v * scale; };
    FillPolygon(image,
                {{px(0), py(2)}, {px(3), py(0)}, {px(37), py(0)}, {px(40), py(2)}, {px(40), py(8)}, {px(0), py(8)}},
                Shade(c, 80));
    FillPolygon(image, {{px(2), py(8)}, {px(38), py(8)}, {px(35), py(14)}, {px(4), py(14)}}, c);
    FillPolygon(image, {{px(12), py(14)}, {px(28), py(14)}, {px(26), py(20)}, {px(14), py(20)}}, c);
    // The barrel reaches 46 units, 6 past the hull, so leave that much more room in front.
    Stroke(image, {px(24), py(17)}, {px(46), py(24)}, 2.2 * scale, c);
    for (int i = 0; i < 5; i++) {
        FillEllipse(image, px(6 + i * 7), py(4), 2.5 * scale, 2.5 * scale, Shade(c, 130));
    }
}

void Haze(Image& layer, Colour haze, int amount)
{
    for (int y = 0; y < layer.Height(); y++) {
        for (int x = 0; x < layer.Width(); x++) {
            // amount is out of 256: 64 moves a red of 200 a quarter of the way towards 100, to
            // 175. Tint skips transparent pixels, so a layer keeps its cut-out shape.
            layer.Tint(x, y, haze, amount);
        }
    }
}

}  // namespace art
