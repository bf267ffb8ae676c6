// The shots. Player shots fly up the screen and point up; enemy shots fall
// and point down. Cells that the two tables share (the machine-gun round,
// the twin flames, the returned tests, the zero-mark test) are drawn so they
// read either way.
#include <cmath>
#include <string>

#include "assets/art/lettering.h"
#include "assets/art/parts.h"
#include "assets/art/sprites.h"
#include "data/game_data.h"

namespace art {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(224, 32, 32);
constexpr Colour kPaper = Rgb(246, 244, 232);
constexpr Colour kBrass = Rgb(214, 170, 70);

// Mirrors top to bottom and leaves the columns alone: in a 10-pixel image row 0 lands on row 9. It
// is not a half turn, so light on the left of a Shell stays on the left when an enemy fires it.
Image Flipped(const Image& up)
{
    Image down(up.Width(), up.Height());
    for (int y = 0; y < up.Height(); y++) {
        for (int x = 0; x < up.Width(); x++) {
            down.Set(x, up.Height() - 1 - y, up.At(x, y));
        }
    }
    return down;
}

void CentreLetters(Image& s, std::string_view text, LetterSize size, Colour ink, int y)
{
    Image letters = Letter(text, size, ink);
    // Integer halving puts an odd spare pixel on the right: 7 pixels of letters in a 12-pixel cell
    // start at x 2, leaving 3 behind them.
    Blit(s, letters, (s.Width() - letters.Width()) / 2, y);
}

// Glowing ball: soft outer colour, bright core.
void Glow(Image& s, double cx, double cy, double rx, double ry, Colour outer, Colour inner)
{
    // Painted from the outside in, as each smaller ellipse must cover the middle of the one
    // before.
    FillEllipse(s, cx, cy, rx, ry, outer);
    FillEllipse(s, cx, cy, rx * 0.65, ry * 0.65, inner);
    FillEllipse(s, cx, cy, rx * 0.3, ry * 0.3, kWhite);
}

Image Bullet(int w, int h)
{
    Image s(w, h);
    Glow(s, w / 2.0, h / 2.0, w / 2.0, h / 2.0, Rgb(255, 140, 20), Rgb(255, 230, 80));
    return s;
}

// A shell pointing up: ogive nose, body, driving band, base.
Image Shell(int w, int h, Colour body)
{
    Image s(w, h);
    double cx = w / 2.0;
    // Leaves a pixel free on each side for the outline. With w 8, cx is 4 and half is 3, so the
    // body runs from x 1 to 7.
    double half = (w - 2) / 2.0;
    int nose = h * 2 / 5;
    FillPolygon(s,
                {{cx - half, nose + 0.0},
                 {cx - half * 0.6, nose * 0.35},
                 {cx, 0.0},
                 {cx + half * 0.6, nose * 0.35},
                 {cx + half, nose + 0.0},
                 {cx + half, h - 1.0},
                 {cx - half, h - 1.0}},
                body);
    FillRect(s, static_cast<int>(cx - half), h - 3, static_cast<int>(cx + half), h - 2, Rgb(170, 80, 40));
    for (int y = 1; y < h - 1; y++) {  // light down the left side
        int x = static_cast<int>(cx - half * 0.4);
        // The nose is narrower than the body, so without this test the stripe of light could land
        // on clear pixels beside it and the outline would follow them.
        if (s.Opaque(x, y)) {
            s.Set(x, y, Shade(body, 145));
        }
    }
    Outline(s, Rgb(60, 40, 20));
    return s;
}

Image Missile(int w, int h)
{
    Image s(w, h);
    double cx = w / 2.0;
    // The cast drops the half pixel of an odd width: with w 7, cx is 3.5 and the tube starts at x
    // 2 and ends at 5, centred on 3.5. The nose and fins use the fractional cx for the same
    // reason.
    FillRect(s, static_cast<int>(cx) - 1, 3, static_cast<int>(cx) + 2, h - 5, Rgb(236, 236, 230));
    FillPolygon(s, {{cx - 1.5, 3.0}, {cx + 0.5, 0.0}, {cx + 2.5, 3.0}}, kRed);
    FillPolygon(s, {{0.0, h - 5.0}, {cx - 1.0, h - 9.0}, {cx - 1.0, h - 5.0}}, kRed);
    FillPolygon(s, {{w + 0.0, h - 5.0}, {cx + 2.0, h - 9.0}, {cx + 2.0, h - 5.0}}, kRed);
    FillRect(s, static_cast<int>(cx) - 1, h - 5, static_cast<int>(cx) + 2, h - 3, Rgb(255, 200, 60));
    FillRect(s, static_cast<int>(cx), h - 3, static_cast<int>(cx) + 1, h, Rgb(255, 120, 30));
    return s;
}

// Licking fire with its tongues pointing up.
Image Blaze(int w, int h, Colour outer, Colour middle, int seed)
{
    Image s(w, h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            // Sampling at pixel centres keeps the two sides even: for w 10, nx runs from -0.9 at x
            // 0 to 0.9 at x 9.
            double nx = (x + 0.5 - w / 2.0) / (w / 2.0);
            double ny = (y + 0.5) / h;  // 0 top, 1 bottom
            // Scaling y by 0.7 samples the noise more slowly downwards, which stretches the
            // tongues so they are taller than they are wide.
            double flicker = SmoothNoise(x, y * 0.7, 3, seed) / 255.0 * 0.5;
            // Heat grows towards the bottom and falls off to the sides. Without flicker the bottom
            // centre comes to about 1.15 and is near white, while a bottom corner has about 0.3
            // and needs more than 0.25 of flicker to show at all. Raising the 0.55 threshold below
            // thins the fire.
            double body = ny * 1.15 + flicker - std::fabs(nx) * 0.85;
            if (body > 0.55) {
                s.Set(x, y, body > 1.05 ? Rgb(255, 250, 200) : body > 0.8 ? middle : outer);
            }
        }
    }
    return s;
}

// A round fireball that reads the same flying up or falling down.
Image Fireball(int w, int h)
{
    Image s(w, h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
            double dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            // Noise shifts the radius by up to about 0.2 either way, which roughens the rim and
            // the colour bands alike. The seed is fixed, so two fireballs of the same size are
            // identical.
            double r = std::sqrt(dx * dx + dy * dy) + (SmoothNoise(x, y, 3, 7) - 128) / 600.0;
            if (r < 1.0) {
                s.Set(x, y, r < 0.35 ? Rgb(255, 252, 220) : r < 0.65 ? Rgb(255, 210, 60) : Rgb(240, 90, 20));
            }
        }
    }
    return s;
}

// A teardrop of fire flying up: round head at the top, tail below.
Image FlameDrop(int w, int h, Colour outer, Colour inner)
{
    Image s(w, h);
    double cx = w / 2.0;
    // The head just fits the width. With w 8, r is 3.5 and the centre lies at y 4; the tail starts
    // at that same height, where the head is widest, so the two join without a step. The cell must
    // be taller than w / 2 for the tail to point down.
    double r = w / 2.0 - 0.5;
    FillEllipse(s, cx, r + 0.5, r, r, outer);
    FillPolygon(s, {{cx - r, r + 0.5}, {cx + r, r + 0.5}, {cx + 0.5, h + 0.0}}, outer);
    FillEllipse(s, cx, r + 0.5, r * 0.6, r * 0.6, inner);
    // The inner tail stops at 0.8 of the height, leaving the outer colour alone at the tip.
    FillPolygon(s, {{cx - r * 0.5, r + 0.5}, {cx + r * 0.5, r + 0.5}, {cx + 0.5, h * 0.8}}, inner);
    FillEllipse(s, cx, r + 0.5, r * 0.3, r * 0.3, kWhite);
    return s;
}

// Arcs of a wave shot, opening downwards, the leading arc at the top.
Image Wave(int w, int h, int arcs)
{
    Image s(w, h);
    double cx = w / 2.0;
    // Runs from the last arc to the first so that the white leading arc is painted over the blue
    // ones where they meet.
    for (int i = arcs - 1; i >= 0; i--) {
        // Spreads the arcs evenly, the last one centred on the bottom edge. With w 20, h 30 and 4
        // arcs the tops are 0, 6.7, 13.3 and 20. The max keeps a single arc from dividing by zero.
        double top = i * (h - w / 2.0) / std::max(1, arcs - 1);
        Colour c = i == 0 ? kWhite : Mix(Rgb(90, 180, 255), Rgb(40, 80, 220), i * 256 / arcs);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                double dx = (x + 0.5 - cx) / (w / 2.0);
                double dy = (y + 0.5 - top - w / 2.0) / (w / 2.0);
                double d = std::sqrt(dx * dx + dy * dy);
                // Keeps a band between 0.62 and 1 of the radius, and cuts it a little below the
                // centre, which turns the ring into an arc open at the bottom.
                if (dy < 0.35 && d < 1.0 && d > 0.62) {
                    s.Set(x, y, c);
                }
            }
        }
    }
    return s;
}

Image WaveCannon(int w, int h)
{
    Image s(w, h);
    double cx = w / 2.0;
    // The beam is 10 pixels wide whatever w is, and the height only changes its length. The wave
    // and then the rings are painted over it, so this must come first.
    FillPolygon(s, {{cx - 5, h + 0.0}, {cx - 5, 10.0}, {cx, 2.0}, {cx + 5, 10.0}, {cx + 5, h + 0.0}},
                Rgb(60, 120, 255));
    FillPolygon(s, {{cx - 2.5, h + 0.0}, {cx - 2.5, 10.0}, {cx, 5.0}, {cx + 2.5, 10.0}, {cx + 2.5, h + 0.0}},
                Rgb(200, 235, 255));
    Blit(s, Wave(w, h * 2 / 3, 3), 0, 0);
    for (int y = 12; y < h; y += 6) {  // rings travelling down the beam
        Ring(s, cx, y + 1.0, 4, 6.5, Rgb(120, 190, 255));
    }
    return s;
}

Image Bolt(int w, int h, bool down)
{
    Image s(w, h);
    // Zigzag from the top to the bottom, drawn thick with a white core.
    std::vector<Point> path;
    // Four steps give five points. The even inner one lies at 0.35 of the width, the odd ones at
    // 0.68, and both ends are centred. With h 17 the points fall on rows 0, 4, 8, 12 and 16.
    int steps = 4;
    for (int i = 0; i <= steps; i++) {
        double y = i * (h - 1.0) / steps;
        double x = (i % 2 == 0) ? w * 0.35 : w * 0.68;
        if (i == 0 || i == steps) {
            x = w / 2.0;
        }
        path.push_back({x, y});
    }
    for (std::size_t i = 0; i + 1 < path.size(); i++) {
        Stroke(s, path[i], path[i + 1], w * 0.38, Rgb(255, 224, 40));
    }
    // A second pass over the whole path, because in a single loop the thick yellow of the next
    // segment would cover the white core at each bend.
    for (std::size_t i = 0; i + 1 < path.size(); i++) {
        Stroke(s, path[i], path[i + 1], 1.3, kWhite);
    }
    // The striking end is a sharp point.
    Point tip = down ? path.back() : path.front();
    // The base of the triangle lies 4 pixels back from the chosen end, above it for a falling bolt
    // and below it for a rising one. The extra 1.0 going down carries the point from the last path
    // row, h - 1, to the cell's edge.
    FillPolygon(s,
                {{tip.x - w * 0.3, tip.y + (down ? -4.0 : 4.0)},
                 {tip.x + 0.5, tip.y + (down ? 1.0 : 0.0)},
                 {tip.x + w * 0.3, tip.y + (down ? -4.0 : 4.0)}},
                Rgb(255, 255, 180));
    return s;
}

Image AstralStar(int w, int h)
{
    Image s(w, h);
    double cx = w / 2.0;
    double cy = h / 2.0;
    // The rays go down first; the star then hides their crossing and the white core goes on last.
    Stroke(s, {cx, 0.0}, {cx, h + 0.0}, 2, Rgb(255, 230, 120));
    Stroke(s, {0.0, cy}, {w + 0.0, cy}, 2, Rgb(255, 230, 120));
    Stroke(s, {3.0, 3.0}, {w - 3.0, h - 3.0}, 1.2, Rgb(255, 200, 80));
    Stroke(s, {w - 3.0, 3.0}, {3.0, h - 3.0}, 1.2, Rgb(255, 200, 80));
    Star(s, cx, cy, w * 0.36, Rgb(255, 210, 60));
    FillEllipse(s, cx, cy, 2.5, 2.5, kWhite);
    return s;
}

// A test paper with a red mark; score true draws "100" marks, false a tick.
void TestPaper(Image& s, int x, int y, int w, int h, int variant)
{
    FillRect(s, x, y, x + w, y + h, kPaper);
    FillRect(s, x, y, x + w, y + 1, kWhite);
    for (int row = y + 3; row < y + h - 1; row += 2) {
        Line(s, x + 1, row, x + w - 2, row, Rgb(150, 160, 200));
    }
    // The variant picks the mark by its remainder: 0 a ring, 1 a tick, 2 a cross, and 3 starts
    // again with the ring. ReturnedTests passes the paper's index, so neighbours differ.
    if (variant % 3 == 0) {
        Ring(s, x + w / 2.0, y + h / 2.0, 2, 3.6, kRed);  // circled
    } else if (variant % 3 == 1) {
        Line(s, x + 2, y + h / 2, x + 4, y + h - 3, kRed);  // tick
        Line(s, x + 4, y + h - 3, x + w - 2, y + 2, kRed);
    } else {
        Line(s, x + 2, y + 2, x + w - 3, y + h - 3, kRed);  // cross
        Line(s, x + w - 3, y + 2, x + 2, y + h - 3, kRed);
    }
    // Shades the bottom edge of the sheet, the row that the ruled lines above stop short of.
    for (int i = 0; i < w; i++) {
        s.Set(x + i, y + h - 1, Rgb(190, 186, 170));
    }
}

Image ReturnedTests(int w, int h)
{
    Image s(w, h);
    int paper = 10;
    // Papers are 10 wide with a gap of 1 between them and none after the last, hence the + 1. For
    // w 35 that gives 36 / 11 = 3 papers and 3 spare pixels, so the row starts at x 1. A cell
    // under 10 wide gets no paper.
    int count = (w + 1) / (paper + 1);
    int spare = w - count * (paper + 1) + 1;
    for (int i = 0; i < count; i++) {
        // Odd papers sit one pixel lower; the height of h - 1 makes room for that.
        TestPaper(s, spare / 2 + i * (paper + 1), (i % 2), paper, h - 1, i);
    }
    return s;
}

Image ZeroTest(int w, int h)
{
    // A marked test paper: name box, ruled answers, a big red zero and 点.
    // Upright paper reads the same whichever way it travels.
    Image s(w, h);
    // The corners are shifted by two pixels to tilt the sheet, and the ruled lines drop by one
    // pixel from left to right to go with it.
    FillPolygon(s, {{3.0, 1.0}, {w - 1.0, 3.0}, {w - 3.0, h - 1.0}, {1.0, h - 3.0}}, kPaper);
    for (int y = 8; y < h - 4; y += 4) {
        Line(s, 4, y, w - 5, y + 1, Rgb(150, 160, 200));
    }
    FillRect(s, 5, 3, 20, 6, Rgb(200, 200, 190));  // name box
    // Builds a zero inside a ring, and the order matters: the paper disc clears the ruled lines
    // within the ring, the red ellipse is the body of the zero, and the smaller paper ellipse
    // hollows it out. These positions are fixed and do not follow w and h; the ring alone reaches
    // down to row 32.5.
    Ring(s, 13.5, 22, 7.5, 10.5, kRed);
    FillEllipse(s, 13.5, 22, 7.4, 7.4, kPaper);
    FillEllipse(s, 13.5, 22, 3.2, 6.5, kRed);
    FillEllipse(s, 13.5, 22, 1.6, 4.6, kPaper);
    Image mark = Letter("点", LetterSize::Large, kRed);
    Blit(s, mark, 25, 14);
    Line(s, 24, 29, w - 5, 28, kRed);
    Line(s, 24, 31, w - 5, 30, kRed);
    Outline(s, Rgb(90, 80, 70));
    return s;
}

Image Knife(int w, int h)
{
    Image s(w, h);
    double cx = w / 2.0;
    // Blade up, edge on the right, tip at the top.
    FillPolygon(s, {{cx - 3, h - 12.0}, {cx - 3, 6.0}, {cx + 1, 0.0}, {cx + 5, 8.0}, {cx + 4, h - 12.0}},
                Rgb(214, 220, 228));
    Line(s, static_cast<int>(cx) + 3, 8, static_cast<int>(cx) + 3, h - 13, kWhite);
    Line(s, static_cast<int>(cx) - 3, 7, static_cast<int>(cx) - 3, h - 13, Rgb(150, 156, 168));
    // The bolster and handle are measured from the bottom and keep their size, so a taller cell
    // lengthens the blade only.
    FillRect(s, static_cast<int>(cx) - 4, h - 12, static_cast<int>(cx) + 5, h - 10, Rgb(180, 180, 190));  // bolster
    FillRect(s, static_cast<int>(cx) - 2, h - 10, static_cast<int>(cx) + 3, h - 1, Rgb(110, 64, 30));     // handle
    s.Set(static_cast<int>(cx), h - 7, Rgb(220, 200, 160));
    s.Set(static_cast<int>(cx), h - 4, Rgb(220, 200, 160));
    Outline(s, Rgb(40, 40, 50));
    // Speed glints on both sides.
    for (int y = 10; y < h - 10; y += 5) {
        // The glints come after the outline so that they get no dark edge. Those on the right lean
        // the other way and start 2 rows lower.
        Line(s, 1, y, 3, y + 3, Rgb(230, 240, 255));
        Line(s, w - 2, y + 2, w - 4, y + 5, Rgb(230, 240, 255));
    }
    return s;
}

Image AngryBurst(int w, int h)
{
    Image s(w, h);
    // Three sparks at x 4, 10 and 16, the middle one 5 pixels lower. Their places are fixed and
    // only the mark below follows the cell size.
    for (int i = 0; i < 3; i++) {
        double x = 4 + i * 6;
        double y = 3 + (i % 2) * 5;
        FillEllipse(s, x, y + 1.5, 2, 3, Rgb(255, 90, 40));
        FillEllipse(s, x, y + 1, 1, 1.5, Rgb(255, 240, 160));
        Line(s, static_cast<int>(x), static_cast<int>(y) + 4, static_cast<int>(x), static_cast<int>(y) + 7,
             Rgb(255, 160, 60));
    }
    // The anger mark: four bent corners.
    int cx = w / 2;
    int cy = h - 5;
    Colour mark = Rgb(255, 40, 60);
    for (int dx : {-1, 1}) {
        for (int dy : {-1, 1}) {
            // Each pass draws one corner: an upright stroke from 3 to 1 pixels off the centre row,
            // then a level one from 1 to 3 off the centre column. The centre row and column stay
            // open, which keeps the four corners apart.
            Line(s, cx + dx, cy + dy * 3, cx + dx, cy + dy, mark);
            Line(s, cx + dx, cy + dy, cx + dx * 3, cy + dy, mark);
        }
    }
    return s;
}

Image BowlingBall(int w, int h)
{
    Image s(w, h);
    FillEllipse(s, w / 2.0, h / 2.0, w / 2.0, h / 2.0, Rgb(40, 50, 130));
    // The highlight and the three finger holes have fixed places near the top left and do not
    // scale with the ball.
    s.Set(2, 2, Rgb(160, 170, 240));
    s.Set(3, 2, Rgb(10, 10, 30));
    s.Set(4, 3, Rgb(10, 10, 30));
    s.Set(3, 4, Rgb(10, 10, 30));
    return s;
}

// A bomb falling nose down: fins at the top.
Image Bomb(int w, int h, Colour body)
{
    Image s(w, h);
    double cx = w / 2.0;
    int finTop = 0;
    int finBottom = h / 3;
    FillPolygon(
        s, {{0.0, finTop + 0.0}, {w + 0.0, finTop + 0.0}, {cx + 1.5, finBottom + 2.0}, {cx - 1.5, finBottom + 2.0}},
        Shade(body, 70));
    // A centre at 0.62 and a radius of 0.38 of the height put the nose exactly on the bottom edge.
    // With h 20 the body starts at 4.8 and the fins reach down to 8, so the body must be painted
    // after them to cover their lower end.
    FillEllipse(s, cx, h * 0.62, (w - 2) / 2.0, h * 0.38, body);
    FillEllipse(s, cx - w * 0.15, h * 0.55, 1, h * 0.15, Shade(body, 170));
    FillRect(s, 1, finTop, w - 1, finTop + 1, Shade(body, 120));
    return s;
}

Image Kamikaze(int w, int h)
{
    // A fighter seen from above, diving nose first down the screen, its
    // tail on fire.
    Image s(w, h);
    double cx = w / 2.0;
    Colour body = Rgb(170, 180, 150);
    FillPolygon(s, {{1.0, 6.0}, {w - 1.0, 6.0}, {w - 3.0, 10.0}, {3.0, 10.0}}, body);            // wings
    FillRect(s, static_cast<int>(cx) - 2, 1, static_cast<int>(cx) + 3, h - 2, Shade(body, 90));  // fuselage
    FillPolygon(s, {{cx - 6, 1.0}, {cx + 7, 1.0}, {cx + 5, 3.0}, {cx - 4, 3.0}}, body);          // tailplane
    FillEllipse(s, cx + 0.5, h - 2.0, 2.5, 2, Rgb(80, 80, 80));                                  // nose and propeller
    Line(s, static_cast<int>(cx) - 4, h - 1, static_cast<int>(cx) + 5, h - 1, Rgb(220, 220, 220));
    FillEllipse(s, 9, 8, 2, 1.5, kRed);  // roundels
    FillEllipse(s, w - 9, 8, 2, 1.5, kRed);
    Outline(s, Rgb(40, 40, 40));
    // The fire is added after the outline, so the flames get no dark rim. Its tongues point up,
    // which is backwards for a plane that dives down the screen.
    Image fire = Blaze(10, 7, Rgb(240, 90, 20), Rgb(255, 210, 60), 8);
    Blit(s, fire, static_cast<int>(cx) - 4, 0);
    return s;
}

Image Pencil(int w, int h)
{
    // Pointing up; the enemy's are flipped to fall point first.
    Image s(w, h);
    // A fifth of the length, but at least 4 pixels: h 30 gives 6, while h 15 would give 3 and is
    // raised to 4.
    int tip = std::max(4, h / 5);
    FillPolygon(s, {{0.0, tip + 0.0}, {w / 2.0, 0.0}, {w + 0.0, tip + 0.0}}, Rgb(240, 210, 160));
    // The lead is the top third of the cone. At a third of its height the cone is a third as wide,
    // w / 6 on each side, so the dark part follows the cone's slopes.
    FillPolygon(s, {{w / 2.0 - w / 6.0, tip / 3.0}, {w / 2.0, 0.0}, {w / 2.0 + w / 6.0, tip / 3.0}}, Rgb(50, 50, 50));
    FillRect(s, 0, tip, w, h - 4, Rgb(250, 196, 40));
    for (int x = 1; x < w; x += 3) {
        Line(s, x, tip + 1, x, h - 5, Rgb(220, 160, 20));
    }
    FillRect(s, 0, h - 4, w, h - 2, Rgb(190, 190, 196));  // ferrule
    FillRect(s, 0, h - 2, w, h, Rgb(240, 130, 150));      // eraser
    return s;
}

// A slab of chalkboard, paper or card with words on it, pointing down at the
// bottom like a shell.
Image WordShell(int w, int h, Colour face, std::string_view words, Colour ink, LetterSize size)
{
    Image s(w, h);
    int point = h / 3;
    FillPolygon(s, {{0.0, 0.0}, {w + 0.0, 0.0}, {w + 0.0, h - point + 0.0}, {w / 2.0, h + 0.0}, {0.0, h - point + 0.0}},
                face);
    FillRect(s, 0, 0, w, 1, Shade(face, 140));
    Image letters = Letter(words, size, ink);
    // Centres the words in the flat part above the point, one pixel lower because of the light top
    // edge. With h 24 and letters 12 high that is (16 - 12) / 2 + 1 = 3. The max keeps tall
    // letters from starting above the cell.
    Blit(s, letters, (w - letters.Width()) / 2, std::max(0, (h - point - letters.Height()) / 2 + 1));
    return s;
}

Image FormulaBomb(int w, int h)
{
    Image s(w, h);
    FillPolygon(s, {{2.0, 0.0}, {8.0, 0.0}, {10.0, 6.0}, {2.0, 6.0}}, Rgb(60, 60, 70));  // fins, top
    FillPolygon(s, {{w - 2.0, 0.0}, {w - 8.0, 0.0}, {w - 10.0, 6.0}, {w - 2.0, 6.0}}, Rgb(60, 60, 70));
    // Painted after the fins so that it covers their lower ends. The body reaches from 0.1 of the
    // height to the bottom edge.
    FillEllipse(s, w / 2.0, h * 0.55, w / 2.0 - 0.5, h * 0.45, Rgb(40, 70, 60));
    Image letters = Letter("∫dx", LetterSize::Large, Rgb(240, 250, 240));
    Blit(s, letters, (w - letters.Width()) / 2, h - 14);
    return s;
}

Image WordBomb(int w, int h)
{
    Image s(w, h);
    FillEllipse(s, w / 2.0, h / 2.0, w / 2.0, h / 2.0, Rgb(200, 40, 40));
    // The fins lie in the two top corners, which the round body leaves mostly clear.
    FillRect(s, 0, 0, 4, 3, Rgb(90, 90, 90));  // fins
    FillRect(s, w - 4, 0, w, 3, Rgb(90, 90, 90));
    CentreLetters(s, "ABC", LetterSize::Small, Rgb(255, 250, 200), 1);
    return s;
}

Image Homework(int w, int h)
{
    Image s(w, h);
    // Counts down so that the front sheet is painted last. The back one starts at x 8 and is w - 9
    // wide, ending at w - 1, and the shade falls from 100 at the front to 88 at the back.
    for (int i = 2; i >= 0; i--) {  // three sheets fanned out
        int x = 2 + i * 3;
        int y = i * 2;
        FillRect(s, x, y, x + w - 9, y + h - 6, Shade(kPaper, 100 - i * 6));
        for (int row = y + 4; row < y + h - 7; row += 3) {
            Line(s, x + 2, row, x + w - 11, row, Rgb(150, 170, 210));
        }
    }
    // A white label hides the ruled lines behind the title. Its top and the row of the letters are
    // fixed, so they must move together.
    FillRect(s, 6, 8, w - 8, 22, Rgb(250, 250, 250));
    Image letters = Letter("課題", LetterSize::Large, Rgb(30, 40, 140));
    Blit(s, letters, (w - letters.Width()) / 2, 9);
    Outline(s, Rgb(90, 90, 110));
    return s;
}

// A seal stamp: the word in white on red inside a frame.
Image Stamp(int w, int h, std::string_view words, Colour red)
{
    Image s(w, h);
    // Two rectangles, one inset at the sides and the other at top and bottom, leave just the four
    // corner pixels clear, which rounds the stamp.
    FillRect(s, 1, 0, w - 1, h, red);
    FillRect(s, 0, 1, w, h - 1, red);
    Line(s, 2, 2, w - 3, 2, Rgb(255, 230, 230));
    Line(s, 2, h - 3, w - 3, h - 3, Rgb(255, 230, 230));
    Line(s, 2, 2, 2, h - 3, Rgb(255, 230, 230));
    Line(s, w - 3, 2, w - 3, h - 3, Rgb(255, 230, 230));
    Image letters = Letter(words, LetterSize::Large, kWhite);
    Blit(s, letters, (w - letters.Width()) / 2, (h - letters.Height()) / 2);
    return s;
}

Image WeekendHomework(int w, int h)
{
    Image s(w, h);
    FillRect(s, 0, 0, w, h, kPaper);
    for (int x = 0; x < w; x += 22) {  // one sheet after another
        Line(s, x, 0, x, h - 1, Rgb(180, 176, 160));
    }
    Line(s, 0, 0, w - 1, 0, kWhite);
    Line(s, 0, h - 1, w - 1, h - 1, Rgb(170, 166, 150));
    Image letters = Letter("週末課題", LetterSize::Small, Rgb(30, 40, 140));
    Blit(s, letters, 6, 1);
    Blit(s, letters, w - letters.Width() - 6, 1);
    // A dotted line joins the two titles. It starts at 52 and stops 50 short of the right end, so
    // a cell of 102 pixels or less gets none.
    for (int x = 52; x < w - 50; x += 2) {
        s.Set(x, 6, Rgb(120, 130, 190));
    }
    return s;
}

Image HeartAttack(int w, int h)
{
    Image s(w, h);
    int base = h / 2;
    auto heart = [&s](double cx, double cy) {
        FillEllipse(s, cx - 1.5, cy - 1, 2, 2, Rgb(230, 30, 60));
        FillEllipse(s, cx + 1.5, cy - 1, 2, 2, Rgb(230, 30, 60));
        FillPolygon(s, {{cx - 3.5, cy - 0.5}, {cx + 3.5, cy - 0.5}, {cx, cy + 4}}, Rgb(230, 30, 60));
        s.Set(static_cast<int>(cx) - 2, static_cast<int>(cy) - 2, Rgb(255, 180, 190));
    };
    // The cardiogram line: flat, then spikes, then the flat line of the end.
    int x = 0;
    int y = base;
    for (int next = 0; next < w; next++) {
        // A beat starts every 24 columns and takes three of them: up to row 1, down to h - 2, then
        // just above the base line. The last 20 columns stay flat, so with w 100 the beats start
        // at 8, 32 and 56, and the one due at 80 is left out.
        int phase = next % 24;
        int target = base;
        if (next < w - 20) {
            if (phase == 8)
                target = 1;
            else if (phase == 9)
                target = h - 2;
            else if (phase == 10)
                target = base - 2;
        }
        // Each column is joined to the one before, so the jumps become unbroken strokes instead of
        // single dots.
        Line(s, x, y, next, target, Rgb(60, 255, 90));
        x = next;
        y = target;
    }
    // The hearts go over the finished line, and the dark crack after them, since it has to cut
    // through the right one.
    heart(6, base - 1);
    heart(w - 8, base - 1);
    // The broken heart of the final flat line.
    Line(s, w - 8, base - 3, w - 9, base + 1, Rgb(40, 20, 20));
    Outline(s, Rgb(20, 40, 24));
    return s;
}

}  // namespace

Image DrawPlayerShot(int row)
{
    // The sprite takes its size from the same table row that ShotCells uses for the cell, so the
    // two agree. The row is used as an index before the switch and must lie below
    // PLAYER_WEAPON_COUNT; BuildShotSheet keeps to that.
    const WeaponSpec& spec = PlayerWeaponTable[row];
    int w = spec.Width;
    int h = spec.Height;
    switch (row) {
    case 0: return Bullet(w, h);
    case 1: {
        Image s = FlameDrop(w, h, Rgb(80, 160, 255), Rgb(190, 230, 255));
        return s;
    }
    case 2: return Shell(w, h, kBrass);
    case 3: return Shell(w, h, kBrass);
    case 4: return Shell(w, h, Rgb(200, 190, 150));
    case 5: return Wave(w, h, 4);
    case 6: return Missile(w, h);
    case 7: return Fireball(w, h);
    case 8: return WaveCannon(w, h);
    case 9: return FlameDrop(w, h, Rgb(180, 60, 220), Rgb(255, 150, 240));
    case 10: return Bolt(w, h, false);
    case 11: return AstralStar(w, h);
    case 12: return ReturnedTests(w, h);
    case 13: {
        Image s(w, h);
        Image shadow = Letter("座れ…", LetterSize::Large, Rgb(120, 0, 0));
        Image letters = Letter("座れ…", LetterSize::Large, Rgb(255, 240, 120));
        // The dark copy goes first and one pixel further right, so it shows as a shadow along the
        // right side of the letters.
        Blit(s, shadow, 2, 0);
        Blit(s, letters, 1, 0);
        return s;
    }
    case 14: return ZeroTest(w, h);
    case 15: return Knife(w, h);
    case 16: return AngryBurst(w, h);
    case 17: return Blaze(w, h, Rgb(220, 60, 10), Rgb(255, 170, 30), 17);
    // A row added to the table without its own case would also end up here as a bowling ball.
    default: return BowlingBall(w, h);  // 18 and 19 share one cell
    }
}

Image DrawEnemyShot(int row)
{
    // Shapes made to point up go through Flipped, while the bombs, the plane and the word shells
    // already point down. Where a cell is shared with the player's table, Assemble keeps the
    // player's drawing, because ShotCells lists those rows first; a change made only to the
    // enemy's case would not show there.
    const WeaponSpec& spec = EnemyWeaponTable[row];
    int w = spec.Width;
    int h = spec.Height;
    switch (row) {
    case 0: return Bullet(w, h);
    case 1: return Flipped(FlameDrop(w, h, Rgb(240, 90, 20), Rgb(255, 210, 60)));
    case 2:
    case 3:
    case 4: return Flipped(Shell(w, h, Rgb(150, 156, 150)));
    case 5:
    case 6: return Bomb(w, h, Rgb(70, 84, 60));
    case 7: return Bomb(w, h, Rgb(50, 50, 56));
    case 8: return Kamikaze(w, h);
    case 9:
    case 10: return Flipped(Missile(w, h));
    case 11: return Fireball(w, h);
    case 12:
    case 13: return Flipped(Pencil(w, h));
    case 14: return WordShell(w, h, Rgb(30, 70, 50), "y=ax+b", Rgb(240, 250, 240), LetterSize::Large);
    case 15: return WordShell(w, h, Rgb(250, 220, 80), "ENGLISH", Rgb(40, 40, 120), LetterSize::Large);
    case 16: return FormulaBomb(w, h);
    case 17: return WordBomb(w, h);
    case 18:
    case 19: return Bolt(w, h, true);
    case 20: return Homework(w, h);
    case 21: return Stamp(w, h, "留年", Rgb(210, 30, 40));
    case 22: return Stamp(w, h, "退学", Rgb(120, 20, 100));
    case 23: return ZeroTest(w, h);
    case 24: return WeekendHomework(w, h);
    case 25: return ReturnedTests(w, h);
    // Takes row 26 and whatever follows it, so a new row needs a case of its own above.
    default: return HeartAttack(w, h);
    }
}

}  // namespace art
