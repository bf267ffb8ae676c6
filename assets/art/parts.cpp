/*
 * Builds sprites from parts painted straight into the caller's image, where a later part covers an
 * earlier one. Most parts lay down a filled shape first and then set highlights, shadows and
 * details on top, with their tones derived from the given colour through Shade. Polygon corners
 * are pixel edges, which is why the last row or column of a shape appears as + 1. A sprite is
 * complete once Finish has run over all its parts.
 */
#include "assets/art/parts.h"

#include <algorithm>
#include <cmath>

namespace art {

// The belt is two end circles of radius height / 2 joined by a rectangle. Rows are counted up from
// 39, so height 8 gives top 32.
void Track(Image& s, int x0, int x1, int height)
{
    int top = 40 - height;
    double r = height / 2.0;
    FillEllipse(s, x0 + r, top + r, r, r, kSteelDark);
    FillEllipse(s, x1 + 1 - r, top + r, r, r, kSteelDark);
    FillRect(s, static_cast<int>(x0 + r), top, static_cast<int>(x1 + 1 - r), 40, kSteelDark);
    // Tread plates along the top and the bottom.
    for (int x = x0 + 1; x < x1; x++) {
        // Light and dark plates alternate with the parity of x.
        s.Set(x, top, (x & 1) ? Rgb(96, 96, 92) : Rgb(70, 70, 68));
        s.Set(x, 39, (x & 1) ? Rgb(80, 80, 76) : Rgb(40, 40, 40));
    }
    // Road wheels.
    double wheel = std::max(1.5, (height - 3) / 2.0);
    // As many wheels as fit with a pixel between them, but at least two. For x0 4, x1 35, height 8
    // the wheel radius is 2.5, so 30 / 6 gives 5 wheels.
    int count = std::max(2, static_cast<int>((x1 - x0 - 1) / (wheel * 2 + 1)));
    // Spreads the wheels from one end circle's centre to the other's: in the same example (31 - 8)
    // / 4 = 5.75 apart, from x 8.5 to 31.5.
    double step = (x1 - x0 - 2 * r) / std::max(1, count - 1);
    for (int i = 0; i < count; i++) {
        double cx = x0 + r + i * step + 0.5;
        FillEllipse(s, cx, top + r + 0.5, wheel, wheel, Rgb(150, 148, 136));
        FillEllipse(s, cx - 0.5, top + r, wheel - 1, wheel - 1, Rgb(110, 108, 100));
        s.Set(static_cast<int>(cx), static_cast<int>(top + r), Rgb(44, 44, 44));
    }
}

void Hull(Image& s, int x0, int x1, int top, int bottom, Colour colour)
{
    // The front plate leans back by two thirds of the hull's height, at least 2 pixels: rows 20 to
    // 29 give 6.
    int slope = std::max(2, (bottom - top) * 2 / 3);
    FillPolygon(s,
                {{x0 + 0.0, top + 1.0},
                 {x0 + 1.0, top + 0.0},
                 {x1 - slope + 1.0, top + 0.0},
                 {x1 + 1.0, bottom - 1.0},
                 {x1 + 1.0, bottom + 1.0},
                 {x0 + 0.0, bottom + 1.0}},
                colour);
    for (int x = x0 + 1; x <= x1 - slope; x++) {
        s.Set(x, top, Shade(colour, 135));
    }
    for (int x = x0; x <= x1; x++) {
        // Shading just what is already painted keeps these dark rows from adding pixels to the
        // silhouette.
        if (s.Opaque(x, bottom)) {
            s.Set(x, bottom, Shade(colour, 60));
        }
        if (s.Opaque(x, bottom - 1)) {
            s.Set(x, bottom - 1, Shade(colour, 80));
        }
    }
    // Rivets along the side.
    for (int x = x0 + 2; x < x1 - slope; x += 4) {
        s.Set(x, top + 2, Shade(colour, 70));
    }
}

// Width and height count pixels: cx 20, base 20, width 10, height 6 covers columns 15 to 24 and
// rows 15 to 20. The hatch sits one row above that, so leave room for it.
void Turret(Image& s, int cx, int base, int width, int height, Colour colour)
{
    int left = cx - width / 2;
    int right = left + width - 1;
    int top = base - height + 1;
    FillPolygon(s,
                {{left + 0.0, base + 1.0},
                 {left + 1.0, top + 1.0},
                 {left + 2.0, top + 0.0},
                 {right - 2.0, top + 0.0},
                 {right + 1.0, top + 2.0},
                 {right + 1.0, base + 1.0}},
                colour);
    for (int x = left + 2; x <= right - 2; x++) {
        s.Set(x, top, Shade(colour, 140));
    }
    for (int x = left; x <= right; x++) {
        s.Set(x, base, Shade(colour, 70));
    }
    // Hatch and vision slit.
    FillRect(s, left + 2, top - 1, left + 5, top, Shade(colour, 85));
    FillRect(s, right - 3, top + 2, right - 1, top + 3, Rgb(30, 30, 40));
}

void Barrel(Image& s, Point from, double degrees, double length, double width, Colour colour)
{
    double a = degrees * 3.14159265358979 / 180.0;
    // Where the barrel would poke out of the sprite, raise it instead.
    double room = s.Width() - 2.0 - width / 2 - from.x;
    // A barrel reaching too far is raised until its horizontal reach equals room. With room 16 and
    // length 24 the cosine becomes 0.667, about 48 degrees, and the full length is kept.
    if (length * std::cos(a) > room) {
        // The floor of 0.34 stops the raising at about 70 degrees; past that the barrel is
        // shortened instead. Room 6 and length 24 give 6 / 0.34, about 17.6.
        a = std::acos(std::max(0.34, room / length));
        length = std::min(length, room / std::cos(a));
    }
    Point to{from.x + std::cos(a) * length, from.y - std::sin(a) * length};
    Stroke(s, from, to, width, colour);
    // The highlight is a thinner stroke moved up a quarter of the width, and no thinner than a
    // pixel so that it survives on slim barrels.
    Stroke(s, {from.x, from.y - width / 4}, {to.x, to.y - width / 4}, std::max(1.0, width / 3), Shade(colour, 150));
    // The ring is the last 1.5 pixels of the barrel, stroked again wider and drawn last so that it
    // covers the highlight.
    Point ring{from.x + std::cos(a) * (length - 1.5), from.y - std::sin(a) * (length - 1.5)};
    Stroke(s, ring, to, width + 1.5, Shade(colour, 85));
}

void Star(Image& s, double cx, double cy, double radius, Colour c)
{
    std::vector<Point> points;
    // Ten corners 36 degrees apart alternate between the tips and the notches at 0.45 of the
    // radius. The first angle is -90 degrees, which points up because y grows downward.
    for (int i = 0; i < 10; i++) {
        double r = (i % 2 == 0) ? radius : radius * 0.45;
        double a = -3.14159265358979 / 2 + i * 3.14159265358979 / 5;
        points.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    FillPolygon(s, points, c);
}

// Centred on the middle of pixel (cx, cy), so it spans 2 * radius + 1 pixels: radius 3 is 7
// across.
void Diamond(Image& s, int cx, int cy, int radius, Colour c)
{
    FillPolygon(s,
                {{cx + 0.5, cy - radius + 0.0},
                 {cx + radius + 1.0, cy + 0.5},
                 {cx + 0.5, cy + radius + 1.0},
                 {cx - radius + 0.0, cy + 0.5}},
                c);
}

void Fuselage(Image& s, int x0, int x1, int cy, int thickness, Colour c)
{
    double half = thickness / 2.0;
    FillPolygon(s,
                {{x0 + 0.0, cy - half + 1},
                 {x0 + 3.0, cy - half},
                 {x1 - 5.0, cy - half},
                 {x1 + 1.0, cy + 0.5},
                 {x1 - 5.0, cy + half + 1},
                 {x0 + 2.0, cy + half + 1}},
                c);
    // Stops where the nose begins to taper; further right these rows would stick out beyond the
    // shape.
    for (int x = x0 + 2; x < x1 - 4; x++) {
        s.Set(x, static_cast<int>(cy - half), Shade(c, 135));
        s.Set(x, static_cast<int>(cy + half), Shade(c, 70));
    }
}

void Canopy(Image& s, int cx, int cy, Colour glass)
{
    FillEllipse(s, cx + 0.5, cy + 0.5, 3.5, 2, glass);
    s.Set(cx + 1, cy - 1, Rgb(240, 250, 255));
    s.Set(cx + 2, cy - 1, Rgb(240, 250, 255));
}

// Proportions follow from the height: 30 gives a head of 5, the top at row 10 and the legs from
// row 27 down. Legs come first so that the body covers their upper ends, and hair and eye go on
// after the head.
void Person(Image& s, const Figure& f)
{
    int feet = 39;
    int head = std::max(4, f.height / 6);
    int top = feet - f.height + 1;
    int legTop = feet - f.height * 2 / 5;
    int x = f.x;
    // Legs: one stepping forward.
    FillPolygon(s, {{x + 1.0, legTop + 0.0}, {x + 4.0, legTop + 0.0}, {x + 3.0, feet + 0.0}, {x + 0.0, feet + 0.0}},
                f.trousers);
    FillPolygon(s, {{x + 3.0, legTop + 0.0}, {x + 6.0, legTop + 0.0}, {x + 8.0, feet + 0.0}, {x + 5.0, feet + 0.0}},
                Shade(f.trousers, 80));
    FillRect(s, x - 1, feet, x + 3, feet + 1, kInk);
    FillRect(s, x + 5, feet, x + 9, feet + 1, kInk);
    // Body.
    FillRect(s, x, top + head + 1, x + 7, legTop + 1, f.clothes);
    for (int y = top + head + 1; y <= legTop; y++) {
        s.Set(x, y, Shade(f.clothes, 75));
    }
    FillRect(s, x, legTop - 1, x + 7, legTop, Shade(f.clothes, 60));  // belt
    // Head.
    FillEllipse(s, x + 4, top + head / 2.0 + 0.5, head / 2.0 + 0.5, head / 2.0 + 0.5, f.skin);
    FillRect(s, x + 1, top, x + 6, top + 2, f.hair);
    s.Set(x + 5, top + head / 2, kInk);  // eye
}

// Call this last: a part drawn afterwards would have no ink around it.
void Finish(Image& s)
{
    Outline(s, kInk);
}

}  // namespace art
