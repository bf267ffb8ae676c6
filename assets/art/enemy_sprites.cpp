// The 28 enemy types, facing right. Ground types stand on row 39; the air
// types fly in rows 12..38, since the air row shows only the lower 30 rows of
// a sprite. The machine army is drawn as program-like war machines, the
// cult's forces as school things come alive.
#include <cmath>

#include "assets/art/parts.h"
#include "assets/art/sprites.h"
#include "data/game_data.h"

namespace art {
namespace {

constexpr Colour kGlass = Rgb(120, 200, 240);
constexpr Colour kRed = Rgb(220, 40, 40);
constexpr Colour kGlow = Rgb(255, 64, 48);
constexpr Colour kPaper = Rgb(244, 240, 224);
constexpr Colour kGold = Rgb(232, 196, 64);

int Muzzle(int type)
{
    return EnemyTable[type].RightMuzzle;
}

// A tank of the machine army: track, hull, turret over the muzzle, barrel.
struct MachineTank {
    Colour hull;
    int track;
    int hullHeight;
    int turretWidth;
    int turretHeight;
    double barrelDegrees;
    double barrelLength;
    double barrelWidth;
};

void DrawMachineTank(Image& s, int type, const MachineTank& t, int* turretTop = nullptr)
{
    int w = EnemyTable[type].Width;
    int m = Muzzle(type);
    int hullBottom = 40 - t.track + 1;
    int hullTop = hullBottom - t.hullHeight + 1;
    int top = hullTop - t.turretHeight;
    Barrel(s, {m + 1.0, top + t.turretHeight / 2.0}, t.barrelDegrees, t.barrelLength, t.barrelWidth, Shade(t.hull, 55));
    Track(s, 1, w - 2, t.track);
    Hull(s, 1, w - 2, hullTop, hullBottom, t.hull);
    Turret(s, m, hullTop - 1, t.turretWidth, t.turretHeight, Shade(t.hull, 112));
    if (turretTop) {
        *turretTop = top;
    }
}

// Curly braces on a hull side, the mark of an instance.
void Braces(Image& s, int x, int y, Colour c)
{
    Line(s, x + 1, y, x, y + 1, c);
    Line(s, x, y + 1, x, y + 2, c);
    s.Set(x - 1, y + 3, c);
    Line(s, x, y + 4, x, y + 5, c);
    s.Set(x + 1, y + 6, c);
    Line(s, x + 5, y, x + 6, y + 1, c);
    Line(s, x + 6, y + 1, x + 6, y + 2, c);
    s.Set(x + 7, y + 3, c);
    Line(s, x + 6, y + 4, x + 6, y + 5, c);
    s.Set(x + 5, y + 6, c);
}

void Virtual(Image& s)  // 0: a half-real hologram tank, scan lines across it
{
    int t = 0;
    DrawMachineTank(s, 0, {Rgb(40, 150, 90), 7, 6, 11, 6, 25, 10, 2.2}, &t);
    for (int y = t; y < 40; y += 2) {
        for (int x = 0; x < s.Width(); x++) {
            s.Tint(x, y, Rgb(120, 255, 160), 110);
        }
    }
    Finish(s);
    for (int x = 0; x < s.Width(); x += 2) {  // the outline flickers in dots
        for (int y = 0; y < 40; y++) {
            if (s.At(x, y) == kInk) {
                s.Set(x, y, Rgb(60, 220, 120));
            }
        }
    }
}

void Instance(Image& s, int type, Colour hull, bool upgraded)  // 1, 7
{
    int w = s.Width();
    DrawMachineTank(
        s, type, {hull, upgraded ? 10 : 9, upgraded ? 8 : 7, upgraded ? 14 : 12, 7, 18, upgraded ? 15.0 : 13.0, 3.0});
    Braces(s, 4, 40 - (upgraded ? 10 : 9) - (upgraded ? 7 : 6), Rgb(250, 200, 60));
    if (upgraded) {  // armour skirt over the wheels
        FillRect(s, 2, 31, w - 3, 34, Shade(hull, 80));
        for (int x = 3; x < w - 3; x += 3) {
            s.Set(x, 32, Shade(hull, 120));
        }
    }
    Finish(s);
}

void Overload(Image& s)  // 2: three barrels stacked on one turret
{
    int m = Muzzle(2);
    Colour hull = Rgb(144, 64, 48);
    Barrel(s, {m + 1.0, 18.0}, 35, 14, 2.2, Shade(hull, 50));
    Barrel(s, {m + 1.0, 20.0}, 20, 15, 2.2, Shade(hull, 55));
    Barrel(s, {m + 1.0, 22.0}, 5, 15, 2.2, Shade(hull, 60));
    Track(s, 1, s.Width() - 2, 10);
    Hull(s, 1, s.Width() - 2, 24, 31, hull);
    Turret(s, m, 23, 15, 8, Shade(hull, 112));
    FillRect(s, 4, 27, 9, 29, Rgb(250, 220, 60));  // "+" plates: overloaded operators
    FillRect(s, 6, 25, 7, 31, Rgb(250, 220, 60));
    FillRect(s, 11, 27, 16, 29, Rgb(250, 220, 60));
    FillRect(s, 13, 25, 14, 31, Rgb(250, 220, 60));
    Finish(s);
}

void Rifleman(Image& s)  // 3: an infantryman with a rifle and a helmet
{
    Person(s, {7, 27, Rgb(232, 180, 140), Rgb(96, 112, 64), Rgb(72, 84, 48), Rgb(60, 72, 40)});
    FillEllipse(s, 11, 14, 5, 3, Rgb(80, 96, 52));  // helmet
    FillRect(s, 6, 15, 17, 16, Rgb(60, 72, 40));
    Stroke(s, {6, 25}, {21, 19}, 1.6, Rgb(70, 50, 30));  // rifle
    Stroke(s, {14, 22}, {22, 18.5}, 1.2, kSteelDark);
    FillRect(s, 12, 22, 16, 24, Rgb(232, 180, 140));  // hands
    FillRect(s, 3, 19, 7, 27, Rgb(80, 70, 50));       // pack
    Finish(s);
}

void Interface(Image& s)  // 4: a walker shaped like a plug, gun on its back
{
    Colour body = Rgb(70, 110, 150);
    int m = Muzzle(4);
    for (int i = 0; i < 4; i++) {  // four legs
        int x = 4 + i * 6;
        Stroke(s, {x + 1.0, 28}, {x - 1.0 + (i % 2) * 2, 39.5}, 2, kSteelDark);
        FillRect(s, x - 2 + (i % 2) * 2, 39, x + 2 + (i % 2) * 2, 40, kSteel);
    }
    FillRect(s, 2, 18, 25, 29, body);
    FillRect(s, 2, 18, 25, 19, Shade(body, 140));
    FillRect(s, 2, 28, 25, 29, Shade(body, 65));
    // The connector face: two pins and a socket.
    FillRect(s, 25, 20, 27, 22, kGold);
    FillRect(s, 25, 25, 27, 27, kGold);
    FillRect(s, 10, 21, 20, 26, Rgb(30, 40, 60));
    for (int x = 11; x < 20; x += 2) {
        FillRect(s, x, 22, x + 1, 25, Rgb(120, 230, 255));
    }
    // Rear machine gun.
    FillRect(s, m - 3, 14, m + 3, 18, Shade(body, 80));
    Stroke(s, {m + 0.0, 15}, {m + 6.0, 10}, 1.5, kSteelDark);
    Finish(s);
}

void Throwable(Image& s)  // 5: a missile truck, the rack at the rear
{
    int w = s.Width();
    int m = Muzzle(5);
    Colour paint = Rgb(150, 130, 70);
    for (int cx : {5, 14, w - 6}) {
        FillEllipse(s, cx + 0.5, 35.5, 4, 4, kSteelDark);
        FillEllipse(s, cx + 0.5, 35.5, 1.8, 1.8, kSteel);
    }
    FillRect(s, 1, 27, w - 1, 33, paint);
    FillRect(s, 1, 27, w - 1, 28, Shade(paint, 135));
    FillPolygon(s, {{w - 10.0, 27}, {w - 8.0, 19}, {w - 3.0, 19}, {w - 1.0, 25}, {w - 1.0, 27}},
                Shade(paint, 110));  // cab
    FillRect(s, w - 6, 21, w - 3, 24, kGlass);
    // The rack with two missiles raised.
    Stroke(s, {m - 4.0, 26}, {m + 5.0, 16}, 3, kSteelDark);
    Stroke(s, {m - 4.0, 23}, {m + 3.0, 13}, 2.2, Rgb(230, 230, 220));
    Stroke(s, {m - 1.0, 25}, {m + 6.0, 15}, 2.2, Rgb(230, 230, 220));
    s.Set(m + 3, 13, kRed);
    s.Set(m + 6, 15, kRed);
    Finish(s);
}

void Abstract(Image& s)  // 6: a tank of bare shapes: circles, a square, a triangle
{
    int w = s.Width();
    int m = Muzzle(6);
    for (int i = 0; i < 4; i++) {
        double cx = 4.5 + i * (w - 9) / 3.0;
        FillEllipse(s, cx, 35.5, 3.6, 3.6, Rgb(250, 200, 40));
        FillEllipse(s, cx, 35.5, 1.4, 1.4, Rgb(160, 110, 20));
    }
    FillRect(s, 2, 25, w - 2, 32, Rgb(150, 70, 190));
    FillRect(s, 2, 25, w - 2, 26, Rgb(200, 130, 230));
    FillPolygon(s, {{m - 7.0, 25}, {m + 0.5, 14}, {m + 8.0, 25}}, Rgb(60, 170, 200));
    FillPolygon(s, {{m - 4.0, 24}, {m + 0.5, 17}, {m + 5.0, 24}}, Rgb(110, 210, 235));
    Stroke(s, {m + 2.0, 19}, {m + 12.0, 13}, 2, Rgb(240, 240, 240));
    FillEllipse(s, 7.5, 28.5, 2, 2, Rgb(250, 250, 250));
    Finish(s);
}

void Override(Image& s)  // 8: a heavy tank with a second turret riding on the first
{
    int m = Muzzle(8);
    int top = 0;
    DrawMachineTank(s, 8, {Rgb(100, 40, 50), 10, 8, 16, 7, 12, 15, 3.2}, &top);
    Barrel(s, {m - 1.0, top - 3.0}, 38, 12, 2, Rgb(60, 60, 70));
    Turret(s, m - 2, top - 1, 9, 5, Rgb(150, 150, 160));
    FillRect(s, 4, 27, 12, 29, Rgb(240, 240, 240));  // arrow: "overrides"
    FillPolygon(s, {{12.0, 25.5}, {15.0, 28}, {12.0, 30.5}}, Rgb(240, 240, 240));
    Finish(s);
}

void MethodTrooper(Image& s)  // 9: a power-armoured trooper with twin flamers
{
    Person(s, {5, 29, Rgb(150, 160, 180), Rgb(90, 110, 150), Rgb(60, 70, 100), Rgb(70, 80, 110)});
    FillEllipse(s, 9, 13.5, 4.5, 3.5, Rgb(100, 120, 160));  // helmet
    FillRect(s, 10, 13, 14, 15, Rgb(255, 180, 60));         // visor
    FillRect(s, 1, 18, 5, 30, Rgb(180, 60, 40));            // fuel tanks
    FillRect(s, 1, 18, 5, 19, Rgb(230, 110, 80));
    Stroke(s, {9, 23}, {18, 18}, 2.4, kSteelDark);
    Stroke(s, {9, 26}, {18, 22}, 2.4, kSteelDark);
    FillRect(s, 17, 17, 19, 19, Rgb(255, 150, 40));
    FillRect(s, 17, 21, 19, 23, Rgb(255, 150, 40));
    Finish(s);
}

void Superclass(Image& s)  // 10: a hover tank, floating over a glow
{
    int w = s.Width();
    int m = Muzzle(10);
    Colour hull = Rgb(236, 232, 220);
    for (int x = 3; x < w - 3; x++) {  // jet glow under the skirt, down to the ground
        s.Set(x, 38, Rgb(120, 200, 255));
        s.Set(x, 39, (x % 3) ? Rgb(60, 140, 255) : Rgb(180, 230, 255));
    }
    FillPolygon(s, {{1.0, 30}, {4.0, 36}, {w - 4.0, 36}, {w - 1.0, 30}}, Rgb(90, 90, 110));
    FillPolygon(s, {{1.0, 24}, {w - 8.0, 23}, {w - 1.0, 29}, {w - 1.0, 31}, {1.0, 31}}, hull);
    FillRect(s, 2, 29, w - 2, 30, kGold);
    Barrel(s, {m + 1.0, 20}, 15, 12, 2.4, Rgb(120, 110, 90));
    Turret(s, m, 23, 12, 6, Rgb(250, 246, 236));
    // A little crown: the class above all others.
    FillRect(s, m - 3, 16, m + 3, 17, kGold);
    s.Set(m - 3, 15, kGold);
    s.Set(m, 14, kGold);
    s.Set(m, 15, kGold);
    s.Set(m + 2, 15, kGold);
    Finish(s);
}

void Exception(Image& s)  // 11: a hazard-striped carrier with a warning sign
{
    int w = s.Width();
    int m = Muzzle(11);
    Track(s, 1, w - 2, 8);
    FillPolygon(s, {{1.0, 24}, {w - 6.0, 24}, {w - 1.0, 30}, {w - 1.0, 33}, {1.0, 33}}, Rgb(240, 200, 40));
    for (int x = 1; x < w; x++) {  // hazard stripes
        for (int y = 30; y < 33; y++) {
            if (((x + y) / 3) % 2 == 0 && s.Opaque(x, y)) {
                s.Set(x, y, Rgb(30, 30, 30));
            }
        }
    }
    FillPolygon(s, {{14.0, 29}, {18.5, 20}, {23.0, 29}}, kRed);  // the "!" sign
    FillPolygon(s, {{15.5, 28}, {18.5, 22}, {21.5, 28}}, Rgb(250, 250, 250));
    FillRect(s, 18, 23, 19, 26, kInk);
    s.Set(18, 27, kInk);
    // Five-tube launcher at the rear.
    FillRect(s, m - 5, 19, m + 6, 24, Rgb(90, 90, 90));
    for (int i = 0; i < 5; i++) {
        FillRect(s, m - 4 + i * 2, 16, m - 3 + i * 2, 19, Rgb(230, 230, 220));
        s.Set(m - 4 + i * 2, 16, kRed);
    }
    Finish(s);
}

// A jet flying right, its body on row cy.
void Jet(Image& s, Colour body, Colour stripe, int cy)
{
    int w = s.Width();
    FillPolygon(s, {{w * 0.35, cy - 1.0}, {w * 0.55, cy - 1.0}, {w * 0.30, cy + 8.0}, {w * 0.18, cy + 8.0}},
                Shade(body, 80));                                                                            // far wing
    FillPolygon(s, {{1.0, cy - 8.0}, {5.0, cy - 8.0}, {10.0, cy - 1.0}, {3.0, cy - 1.0}}, Shade(body, 90));  // fin
    Fuselage(s, 1, w - 2, cy, 5, body);
    FillPolygon(s, {{w * 0.40, cy + 1.0}, {w * 0.62, cy + 1.0}, {w * 0.36, cy + 7.0}, {w * 0.26, cy + 7.0}},
                body);  // near wing
    for (int x = 4; x < w - 8; x++) {
        s.Set(x, cy + 1, stripe);
    }
    Canopy(s, w - 10, cy - 2, kGlass);
    FillRect(s, 0, cy - 1, 2, cy + 2, Rgb(255, 170, 40));  // exhaust flame
}

void VmFighter(Image& s)  // 12
{
    Jet(s, Rgb(150, 156, 168), kRed, 24);
    FillRect(s, 6, 19, 12, 21, Rgb(40, 60, 140));  // "VM" tail band
    Finish(s);
}

void Smalltalk(Image& s)  // 13: a talking blimp, a speech balloon with a gondola
{
    int w = s.Width();
    FillEllipse(s, w / 2.0, 21, w / 2.0 - 2, 7.5, Rgb(248, 248, 240));
    FillPolygon(s, {{8.0, 26}, {4.0, 33}, {14.0, 27}}, Rgb(248, 248, 240));  // the balloon's tail
    for (int i = 0; i < 3; i++) {
        FillEllipse(s, w / 2.0 - 7 + i * 7, 21, 1.8, 1.8, Rgb(60, 60, 80));  // "..."
    }
    FillRect(s, w / 2 - 5, 29, w / 2 + 7, 34, Rgb(150, 90, 40));  // gondola
    Line(s, w / 2 - 4, 28, w / 2 - 4, 29, kInk);
    Line(s, w / 2 + 6, 28, w / 2 + 6, 29, kInk);
    FillRect(s, w / 2 - 3, 30, w / 2 + 5, 32, kGlass);
    FillRect(s, 1, 18, 3, 25, Rgb(200, 60, 60));  // rear propeller
    Finish(s);
}

void Constructor(Image& s)  // 14: a builder's bomber, yellow and black
{
    int w = s.Width();
    Jet(s, Rgb(240, 200, 40), Rgb(30, 30, 30), 22);
    for (int x = 6; x < w - 10; x += 4) {
        FillRect(s, x, 20, x + 2, 22, Rgb(30, 30, 30));
    }
    Line(s, w / 2, 25, w / 2, 31, kSteelDark);  // crane hook
    Line(s, w / 2, 31, w / 2 + 2, 33, kSteelDark);
    s.Set(w / 2 + 2, 32, kSteelDark);
    Finish(s);
}

void Destructor(Image& s)  // 15: a heavy dark bomber with bomb racks
{
    int w = s.Width();
    Colour body = Rgb(70, 64, 76);
    FillPolygon(s, {{2.0, 13.0}, {7.0, 13.0}, {12.0, 21.0}, {3.0, 21.0}}, Shade(body, 90));
    FillEllipse(s, w / 2.0, 23, w / 2.0 - 1, 5, body);
    FillPolygon(s, {{w * 0.3, 24.0}, {w * 0.7, 24.0}, {w * 0.5, 34.0}, {w * 0.25, 34.0}}, Shade(body, 120));
    for (int x = 4; x < w - 4; x++) {
        s.Set(x, 19, Shade(body, 140));
    }
    FillRect(s, w - 9, 20, w - 4, 23, Rgb(255, 80, 60));  // glowing cockpit
    for (int i = 0; i < 3; i++) {                         // bombs hanging
        FillEllipse(s, 12.5 + i * 6, 30, 1.6, 2.5, Rgb(30, 30, 30));
    }
    // The mark on the tail: a red cross-out.
    Line(s, 4, 15, 8, 19, kRed);
    Line(s, 8, 15, 4, 19, kRed);
    Finish(s);
}

// A closed book lying on its side: cover, page edges and spine bands.
void Book(Image& s, int x0, int x1, int top, int bottom, Colour cover)
{
    FillRect(s, x0, top, x1, bottom, cover);
    FillRect(s, x0 + 2, top + 2, x1, bottom - 2, kPaper);
    for (int y = top + 3; y < bottom - 2; y += 2) {
        Line(s, x0 + 3, y, x1 - 1, y, Rgb(200, 196, 180));
    }
    FillRect(s, x0, top, x0 + 3, bottom, Shade(cover, 80));  // spine
    FillRect(s, x0, top + 2, x0 + 3, top + 3, kGold);
    FillRect(s, x0, bottom - 3, x0 + 3, bottom - 2, kGold);
    FillRect(s, x0, top, x1, top + 1, Shade(cover, 130));
}

void BookTank(Image& s, int type, Colour cover, int thickness)  // 16, 17
{
    int w = s.Width();
    int m = Muzzle(type);
    int top = 32 - thickness;
    Barrel(s, {m + 1.0, top - 3.0}, 22, 12, 2.4, Rgb(60, 60, 70));
    Track(s, 1, w - 2, 8);
    Book(s, 1, w - 1, top, 33, cover);
    Turret(s, m, top - 1, 10, 5, Shade(cover, 110));
    if (type == 17) {  // gold lettering lines on the dictionary's cover band
        FillRect(s, 6, top + 1, w - 4, top + 2, kGold);
    } else {  // a label on the textbook
        FillRect(s, 6, top - 0, 14, top + 1, Rgb(250, 250, 250));
    }
    Finish(s);
}

void ExamStudents(Image& s)  // 18: two students charging with pencils
{
    Colour uniform = Rgb(30, 34, 50);
    Person(s, {2, 24, Rgb(236, 190, 150), uniform, Rgb(24, 26, 40), Rgb(20, 20, 20)});
    Person(s, {12, 27, Rgb(236, 190, 150), uniform, Rgb(24, 26, 40), Rgb(20, 20, 20)});
    // Headbands.
    FillRect(s, 3, 17, 9, 18, Rgb(250, 250, 250));
    s.Set(2, 18, kRed);
    FillRect(s, 13, 14, 19, 15, Rgb(250, 250, 250));
    s.Set(12, 15, kRed);
    // Pencils as lances.
    Stroke(s, {5, 26}, {15, 20}, 2, Rgb(250, 200, 40));
    Stroke(s, {15, 24}, {24, 17.5}, 2, Rgb(250, 200, 40));
    s.Set(24, 17, kInk);
    s.Set(15, 19, kInk);
    Finish(s);
}

void CultLeader(Image& s)  // 19: the cult leader 霧森 in robes, with staff and mist
{
    int w = s.Width();
    Colour robe = Rgb(110, 40, 140);
    FillPolygon(s, {{7.0, 16}, {15.0, 16}, {18.0, 39}, {4.0, 39}}, robe);
    FillPolygon(s, {{10.0, 16}, {12.0, 16}, {13.0, 39}, {9.0, 39}}, kGold);  // stole
    FillEllipse(s, 11, 12, 3.5, 3.5, Rgb(230, 190, 160));
    FillPolygon(s, {{7.0, 10}, {11.0, 1}, {15.0, 10}}, Rgb(60, 20, 80));  // tall hat
    Star(s, 11, 6.5, 2, kGold);
    FillRect(s, 8, 14, 14, 17, Rgb(230, 230, 230));  // beard
    s.Set(12, 11, kInk);
    Line(s, w - 5, 8, w - 5, 39, Rgb(120, 80, 40));  // staff
    FillEllipse(s, w - 4.5, 6.5, 3, 3, Rgb(160, 120, 255));
    s.Set(w - 5, 5, Rgb(250, 250, 255));
    Stroke(s, {15, 22}, {w - 5.0, 20}, 2, robe);  // arm
    for (int x = 0; x < w; x++) {                 // mist at the feet
        if (Noise(x, 0, 19) > 80) {
            s.Set(x, 38, Rgb(200, 200, 220));
        }
        s.Set(x, 39, Rgb(180, 180, 205));
    }
    Finish(s);
}

void LightningPuncher(Image& s)  // 20: a robot boxer with a thunderbolt fist
{
    Colour metal = Rgb(200, 90, 40);
    Track(s, 2, 19, 6);
    FillRect(s, 4, 22, 16, 34, metal);
    FillRect(s, 4, 22, 16, 23, Shade(metal, 140));
    FillRect(s, 6, 15, 14, 22, Shade(metal, 110));  // head
    FillRect(s, 8, 17, 13, 19, Rgb(255, 240, 80));  // eye visor
    FillEllipse(s, 18, 20, 4, 4, kRed);             // the glove, raised
    FillRect(s, 13, 23, 17, 26, kSteel);
    FillPolygon(s, {{15.0, 1}, {21.0, 1}, {17.0, 8}, {21.0, 8}, {13.0, 17}, {16.0, 10}, {12.0, 10}}, Rgb(255, 240, 60));
    Finish(s);
}

void HomeworkPrinter(Image& s)  // 21: a printer on tracks spitting out homework
{
    int w = s.Width();
    Track(s, 1, w - 2, 7);
    FillRect(s, 2, 20, w - 2, 33, Rgb(220, 220, 214));
    FillRect(s, 2, 20, w - 2, 21, Rgb(250, 250, 250));
    FillRect(s, 4, 26, w - 4, 28, Rgb(40, 40, 44));       // paper slot
    FillRect(s, w - 7, 22, w - 4, 24, Rgb(60, 220, 60));  // busy light
    // Sheets rising out of the top, ruled like homework.
    for (int i = 0; i < 2; i++) {
        int x = 5 + i * 8;
        FillRect(s, x, 10 - i * 3, x + 9, 20, kPaper);
        for (int y = 12 - i * 3; y < 20; y += 2) {
            Line(s, x + 1, y, x + 7, y, Rgb(120, 140, 200));
        }
    }
    Finish(s);
}

// The emperor's crowned, caped figure; `x` is the left of his body.
void Emperor(Image& s, int x, int feet, int height, Colour cape)
{
    int top = feet - height + 1;
    FillPolygon(s, {{x + 1.0, top + 6.0}, {x + 9.0, top + 6.0}, {x + 14.0, feet + 1.0}, {x - 4.0, feet + 1.0}}, cape);
    FillRect(s, x + 2, top + 6, x + 9, feet - 2, Rgb(30, 24, 40));
    FillEllipse(s, x + 5.5, top + 4, 3.2, 3.2, Rgb(200, 190, 200));  // pale face
    FillRect(s, x + 5, top + 3, x + 8, top + 4, kGlow);              // red eyes
    FillRect(s, x + 2, top, x + 9, top + 2, kGold);                  // crown
    s.Set(x + 2, top - 1, kGold);
    s.Set(x + 5, top - 2, kGold);
    s.Set(x + 5, top - 1, kGold);
    s.Set(x + 8, top - 1, kGold);
}

void DarkEmperor(Image& s)  // 22: 冥帝 on a black chariot
{
    int w = s.Width();
    FillEllipse(s, 6.5, 34.5, 5, 5, Rgb(40, 30, 40));
    FillEllipse(s, w - 7.5, 34.5, 5, 5, Rgb(40, 30, 40));
    FillEllipse(s, 6.5, 34.5, 2, 2, kGold);
    FillEllipse(s, w - 7.5, 34.5, 2, 2, kGold);
    FillPolygon(s, {{1.0, 24}, {w - 1.0, 26}, {w - 4.0, 33}, {3.0, 33}}, Rgb(60, 40, 70));
    FillRect(s, 2, 24, w - 2, 25, kGold);
    Emperor(s, 10, 24, 20, Rgb(150, 20, 40));
    Stroke(s, {18, 12}, {26, 8}, 1.5, kGold);  // sceptre held forward
    FillEllipse(s, 26.5, 7.5, 1.8, 1.8, kGlow);
    Finish(s);
}

void TortureEmperor(Image& s)  // 23: 拷問冥帝, the great boss: horned, armoured, clawed
{
    Colour armour = Rgb(56, 40, 60);
    Colour plate = Rgb(96, 70, 104);
    Colour bone = Rgb(230, 220, 196);
    // Cape spread behind him.
    FillPolygon(s, {{6.0, 12}, {34.0, 12}, {39.0, 39}, {1.0, 39}}, Rgb(130, 16, 32));
    FillPolygon(s, {{8.0, 14}, {32.0, 14}, {36.0, 39}, {4.0, 39}}, Rgb(100, 10, 24));
    // Legs in greaves.
    FillRect(s, 12, 30, 18, 39, armour);
    FillRect(s, 22, 30, 28, 39, armour);
    FillRect(s, 11, 38, 19, 40, plate);
    FillRect(s, 21, 38, 30, 40, plate);
    // Body and chest plate.
    FillPolygon(s, {{10.0, 15}, {30.0, 15}, {28.0, 31}, {12.0, 31}}, armour);
    FillPolygon(s, {{13.0, 17}, {27.0, 17}, {25.0, 26}, {20.0, 29}, {15.0, 26}}, plate);
    FillEllipse(s, 20, 21.5, 2.5, 2.5, kGlow);  // the heart-stone
    // Spiked shoulders.
    FillEllipse(s, 9, 16, 5, 3.5, plate);
    FillEllipse(s, 31, 16, 5, 3.5, plate);
    FillPolygon(s, {{5.0, 15}, {2.0, 9}, {8.0, 13}}, bone);
    FillPolygon(s, {{35.0, 15}, {38.0, 9}, {32.0, 13}}, bone);
    // Arms with claws.
    FillRect(s, 5, 18, 9, 28, armour);
    FillRect(s, 31, 18, 35, 28, armour);
    for (int i = 0; i < 3; i++) {
        Line(s, 5 + i * 2, 28, 4 + i * 2, 31, bone);
        Line(s, 31 + i * 2, 28, 32 + i * 2, 31, bone);
    }
    // Helmeted head with great horns and burning eyes.
    FillEllipse(s, 20, 9.5, 5.5, 5.5, armour);
    FillRect(s, 15, 9, 26, 15, armour);
    FillPolygon(s, {{15.0, 7}, {9.0, 0}, {12.0, 5}, {16.0, 10}}, bone);
    FillPolygon(s, {{25.0, 7}, {31.0, 0}, {28.0, 5}, {24.0, 10}}, bone);
    FillRect(s, 16, 9, 19, 11, kGlow);
    FillRect(s, 21, 9, 24, 11, kGlow);
    s.Set(17, 9, Rgb(255, 240, 140));
    s.Set(22, 9, Rgb(255, 240, 140));
    for (int x = 16; x < 25; x += 2) {  // fanged grille
        FillRect(s, x, 13, x + 1, 15, bone);
    }
    FillRect(s, 17, 4, 23, 5, kGold);  // crown band
    Finish(s);
}

// A book with wings, flying right.
void FlyingBook(Image& s, Colour cover, int thickness, bool twinProps)
{
    int w = s.Width();
    int top = 24 - thickness / 2;
    FillPolygon(s, {{w * 0.25, top + 1.0}, {w * 0.55, top + 1.0}, {w * 0.40, 13.0}, {w * 0.22, 13.0}},
                Shade(cover, 80));  // far wing
    Book(s, 3, w - 5, top, top + thickness, cover);
    FillPolygon(
        s, {{w * 0.30, top + thickness - 1.0}, {w * 0.62, top + thickness - 1.0}, {w * 0.50, 37.0}, {w * 0.28, 37.0}},
        Shade(cover, 115));                                                                   // near wing
    FillRect(s, 1, top - 3, 4, top + 2, Shade(cover, 90));                                    // tail
    FillRect(s, w - 5, top + thickness / 2 - 1, w - 3, top + thickness / 2 + 2, kSteelDark);  // nose hub
    FillRect(s, w - 3, top - 2, w - 1, top + thickness + 2, Rgb(200, 200, 200));              // spinning propeller
    if (twinProps) {
        FillRect(s, w / 2 + 2, 34, w / 2 + 4, 38, Rgb(200, 200, 200));
    }
}

void ReportCard(Image& s)  // 26: a report card folded into a paper plane
{
    int w = s.Width();
    FillPolygon(s, {{1.0, 18}, {w - 1.0, 25}, {6.0, 30}}, Rgb(250, 250, 255));
    FillPolygon(s, {{6.0, 23}, {w - 1.0, 25}, {10.0, 36}}, Rgb(200, 214, 240));
    // The grade columns showing through: ruled boxes and red marks.
    for (int x = 8; x < w - 8; x += 5) {
        Line(s, x, 20 + (x - 1) * 7 / w, x, 26, Rgb(100, 120, 190));
    }
    FillEllipse(s, 14, 24, 2, 2, kRed);
    FillEllipse(s, 24, 25, 2, 2, kRed);
    Line(s, 6, 23, w - 2, 25, Rgb(60, 80, 160));
    Finish(s);
}

void FlyingEmperor(Image& s)  // 27: the emperor on a black flying saucer
{
    int w = s.Width();
    FillEllipse(s, w / 2.0, 31, w / 2.0 - 1, 4.5, Rgb(50, 40, 60));
    FillEllipse(s, w / 2.0, 30, w / 2.0 - 4, 2.5, Rgb(90, 70, 110));
    for (int i = 0; i < 5; i++) {
        s.Set(5 + i * (w - 10) / 4, 32, kGlow);
    }
    FillRect(s, w / 2 - 8, 35, w / 2 + 8, 37, Rgb(255, 120, 60));  // exhaust
    Emperor(s, w / 2 - 5, 28, 16, Rgb(150, 20, 40));
    Stroke(s, {w / 2.0 + 5, 19}, {w - 3.0, 15}, 1.5, kGold);
    FillEllipse(s, w - 2.5, 14.5, 1.8, 1.8, kGlow);
    Finish(s);
}

}  // namespace

bool IsAirEnemy(int type)
{
    return (type >= 12 && type <= 15) || type >= 24;
}

Image DrawEnemy(int type)
{
    Image s(EnemyTable[type].Width, SPRITE_HEIGHT);
    switch (type) {
    case 0: Virtual(s); break;
    case 1: Instance(s, 1, Rgb(80, 96, 128), false); break;
    case 2: Overload(s); break;
    case 3: Rifleman(s); break;
    case 4: Interface(s); break;
    case 5: Throwable(s); break;
    case 6: Abstract(s); break;
    case 7: Instance(s, 7, Rgb(50, 64, 112), true); break;
    case 8: Override(s); break;
    case 9: MethodTrooper(s); break;
    case 10: Superclass(s); break;
    case 11: Exception(s); break;
    case 12: VmFighter(s); break;
    case 13: Smalltalk(s); break;
    case 14: Constructor(s); break;
    case 15: Destructor(s); break;
    case 16: BookTank(s, 16, Rgb(50, 140, 80), 9); break;
    case 17: BookTank(s, 17, Rgb(150, 30, 40), 12); break;
    case 18: ExamStudents(s); break;
    case 19: CultLeader(s); break;
    case 20: LightningPuncher(s); break;
    case 21: HomeworkPrinter(s); break;
    case 22: DarkEmperor(s); break;
    case 23: TortureEmperor(s); break;
    case 24:
        FlyingBook(s, Rgb(50, 140, 80), 8, false);
        Finish(s);
        break;
    case 25:
        FlyingBook(s, Rgb(150, 30, 40), 11, true);
        Finish(s);
        break;
    case 26: ReportCard(s); break;
    case 27: FlyingEmperor(s); break;
    default: break;
    }
    return s;
}

}  // namespace art
