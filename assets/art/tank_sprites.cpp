// The player's 13 tanks. Each one has its own colours and silhouette; the
// turret sits over the main gun's muzzle column, and extra launchers sit over
// the sub gun's or the special weapon's when those fire from elsewhere.
#include <cmath>

#include "assets/art/parts.h"
#include "assets/art/sprites.h"
#include "data/game_data.h"

namespace art {
namespace {

enum class Badge { None, Ring, Star, Crown, Fang, Wave, Skull, Bolt, Flame };

struct TankLook {
    Colour hull;
    Colour trim;
    int trackHeight;
    int hullHeight;
    int turretWidth;
    int turretHeight;
    double barrelDegrees;
    double barrelLength;
    double barrelWidth;
    Badge badge;
};

// One row per tank, in TankTable order.
const TankLook kLooks[TANK_COUNT] = {
    {Rgb(208, 138, 58), Rgb(120, 60, 30), 8, 6, 11, 6, 30, 11, 2.2, Badge::Ring},    // サターン
    {Rgb(47, 143, 134), Rgb(20, 70, 90), 9, 7, 13, 7, 20, 12, 3.4, Badge::Wave},     // クラーケン
    {Rgb(125, 132, 140), Rgb(60, 64, 72), 8, 6, 12, 6, 25, 13, 2.4, Badge::Fang},    // 一匹狼
    {Rgb(58, 94, 200), Rgb(250, 210, 40), 9, 7, 14, 7, 22, 14, 3.0, Badge::Star},    // スターマン
    {Rgb(216, 176, 48), Rgb(120, 40, 140), 8, 6, 12, 6, 30, 12, 2.4, Badge::Crown},  // キングサターン
    {Rgb(128, 80, 176), Rgb(230, 200, 90), 9, 8, 14, 7, 20, 12, 3.6, Badge::Wave},   // ネスポーラ
    {Rgb(90, 102, 80), Rgb(40, 44, 36), 9, 6, 13, 6, 25, 14, 2.6, Badge::Fang},      // 一匹狼後期型
    {Rgb(42, 60, 138), Rgb(240, 240, 250), 9, 8, 15, 7, 22, 15, 3.2, Badge::Star},   // スターマンII
    {Rgb(176, 48, 64), Rgb(240, 230, 230), 7, 6, 10, 6, 35, 10, 2.6, Badge::Flame},  // ドルネ×セラ
    {Rgb(224, 208, 112), Rgb(70, 60, 150), 7, 6, 10, 6, 35, 10, 2.6, Badge::Bolt},   // ペリオ×ザナン
    {Rgb(58, 42, 58), Rgb(176, 24, 40), 10, 8, 18, 8, 28, 14, 3.0, Badge::Skull},    // 拷問冥帝
    {Rgb(200, 64, 32), Rgb(250, 230, 80), 8, 7, 12, 7, 30, 10, 2.4, Badge::None},    // うっぷん
    {Rgb(96, 176, 64), Rgb(250, 220, 60), 6, 0, 0, 0, 70, 9, 4.0, Badge::None},      // ケムシカスタム
};

void DrawBadge(Image& s, Badge badge, double cx, double cy, Colour c)
{
    switch (badge) {
    case Badge::Ring:
        FillEllipse(s, cx, cy, 1.6, 1.6, c);
        Line(s, static_cast<int>(cx) - 3, static_cast<int>(cy) + 1, static_cast<int>(cx) + 3, static_cast<int>(cy) - 1,
             c);
        break;
    case Badge::Star: Star(s, cx, cy, 2.8, c); break;
    case Badge::Crown: {
        int x = static_cast<int>(cx) - 3;
        int y = static_cast<int>(cy);
        FillRect(s, x, y, x + 7, y + 2, c);
        s.Set(x, y - 1, c);
        s.Set(x + 3, y - 2, c);
        s.Set(x + 3, y - 1, c);
        s.Set(x + 6, y - 1, c);
        break;
    }
    case Badge::Fang:
        FillPolygon(s, {{cx - 3, cy - 1.5}, {cx + 3, cy - 1.5}, {cx, cy + 2.5}}, c);
        s.Set(static_cast<int>(cx), static_cast<int>(cy - 1.5), Shade(c, 40));
        break;
    case Badge::Wave:
        for (int i = -3; i <= 3; i++) {
            s.Set(static_cast<int>(cx) + i, static_cast<int>(cy + std::sin(i * 1.2) * 1.2), c);
        }
        break;
    case Badge::Skull:
        FillEllipse(s, cx, cy - 0.5, 2.5, 2.2, c);
        FillRect(s, static_cast<int>(cx) - 1, static_cast<int>(cy) + 1, static_cast<int>(cx) + 2,
                 static_cast<int>(cy) + 3, c);
        s.Set(static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, kInk);
        s.Set(static_cast<int>(cx) + 1, static_cast<int>(cy) - 1, kInk);
        break;
    case Badge::Bolt:
        FillPolygon(s,
                    {{cx, cy - 3},
                     {cx + 2, cy - 3},
                     {cx + 0.5, cy},
                     {cx + 2, cy},
                     {cx - 1, cy + 3.5},
                     {cx, cy + 0.5},
                     {cx - 1.5, cy + 0.5}},
                    c);
        break;
    case Badge::Flame:
        FillEllipse(s, cx, cy + 0.5, 2, 2, c);
        FillPolygon(s, {{cx - 2, cy + 0.5}, {cx, cy - 3.5}, {cx + 2, cy + 0.5}}, c);
        s.Set(static_cast<int>(cx), static_cast<int>(cy) + 1, Rgb(255, 240, 120));
        break;
    case Badge::None: break;
    }
}

// A box of upright tubes: a missile or flame launcher whose shots leave at cx.
void Launcher(Image& s, int cx, int base, int tubes, Colour colour)
{
    int left = cx - tubes;
    FillRect(s, left, base - 3, left + tubes * 2 + 1, base + 1, Shade(colour, 85));
    for (int i = 0; i < tubes; i++) {
        FillRect(s, left + i * 2 + 1, base - 6, left + i * 2 + 2, base - 3, kSteelDark);
        s.Set(left + i * 2 + 1, base - 6, Rgb(200, 60, 40));
    }
}

void DrawCaterpillar(Image& s, const TankSpec& tank, const TankLook& look)
{
    int w = tank.Width;
    Track(s, 2, w - 3, look.trackHeight);
    // Seven round body segments humping along, each with a yellow spot.
    int segments = 7;
    for (int i = 0; i < segments; i++) {
        double cx = 5 + i * (w - 12) / static_cast<double>(segments - 1);
        double cy = 28 - std::sin(i * 0.9) * 1.5;
        FillEllipse(s, cx, cy, 4.2, 4.6, i % 2 ? look.hull : Shade(look.hull, 85));
        FillEllipse(s, cx - 0.5, cy - 2, 1.2, 1, look.trim);
    }
    // Head with eyes and antennae at the front.
    double hx = w - 5.5;
    FillEllipse(s, hx, 24, 4.5, 5, Shade(look.hull, 110));
    FillRect(s, static_cast<int>(hx), 22, static_cast<int>(hx) + 2, 24, Rgb(250, 250, 250));
    s.Set(static_cast<int>(hx) + 1, 23, kInk);
    Line(s, static_cast<int>(hx) - 1, 19, static_cast<int>(hx) - 3, 14, kInk);
    Line(s, static_cast<int>(hx) + 2, 19, static_cast<int>(hx) + 4, 14, kInk);
    s.Set(static_cast<int>(hx) - 3, 13, look.trim);
    s.Set(static_cast<int>(hx) + 4, 13, look.trim);
    // The bowling-ball mortar over the main muzzle.
    int m = tank.MainMuzzle;
    FillRect(s, m - 3, 19, m + 3, 24, kSteel);
    Barrel(s, {m + 0.0, 20.0}, look.barrelDegrees, look.barrelLength, look.barrelWidth, kSteelDark);
    FillEllipse(s, m - 5.5, 18.5, 2.5, 2.5, Rgb(40, 40, 60));  // a spare ball
    s.Set(m - 6, 17, Rgb(120, 120, 160));
}

}  // namespace

Image DrawTank(int tank)
{
    const TankSpec& spec = TankTable[tank];
    const TankLook& look = kLooks[tank];
    int w = spec.Width;
    Image s(w, SPRITE_HEIGHT);
    if (tank == 12) {
        DrawCaterpillar(s, spec, look);
        Finish(s);
        return s;
    }
    int hullBottom = 40 - look.trackHeight + 1;
    int hullTop = hullBottom - look.hullHeight + 1;
    int turretBase = hullTop - 1;
    int turretTop = turretBase - look.turretHeight + 1;
    int m = spec.MainMuzzle;

    // Barrel first, so the turret covers its root.
    Point root{m + 1.0, turretTop + look.turretHeight / 2.0};
    Barrel(s, root, look.barrelDegrees, look.barrelLength, look.barrelWidth, Shade(look.hull, 60));
    if (tank == 10) {  // the emperor's tank has twin guns
        Barrel(s, {root.x - 2, root.y + 2}, look.barrelDegrees - 6, look.barrelLength - 1, look.barrelWidth,
               Shade(look.trim, 70));
    }
    Track(s, 1, w - 2, look.trackHeight);
    Hull(s, 1, w - 2, hullTop, hullBottom, look.hull);
    Turret(s, m, turretBase, look.turretWidth, look.turretHeight, Shade(look.hull, 110));
    // Trim band along the hull and the badge on its side.
    for (int x = 3; x < w - 5; x++) {
        s.Set(x, hullBottom - 2, look.trim);
    }
    // The badge on the hull side, clear of the turret's base.
    DrawBadge(s, look.badge, w * 0.3 + 0.5, hullTop + look.hullHeight / 2.0 - 0.5, look.trim);

    // Weapons that fire from columns other than the main gun's.
    if (spec.SubMuzzle != m && spec.Sub.Weapon == 10) {
        // Lightning rod with its ball.
        Line(s, spec.SubMuzzle, hullTop - 1, spec.SubMuzzle, hullTop - 8, kSteelLight);
        FillEllipse(s, spec.SubMuzzle + 0.5, hullTop - 9.0, 1.6, 1.6, Rgb(120, 200, 255));
    } else if (spec.SubMuzzle != m) {
        FillRect(s, spec.SubMuzzle - 2, hullTop - 3, spec.SubMuzzle + 2, hullTop, Shade(look.hull, 90));
        Line(s, spec.SubMuzzle, hullTop - 3, spec.SubMuzzle + 2, hullTop - 6, kSteelDark);
    }
    if (spec.Special.Weapon >= 0 && spec.SpecialMuzzle != m && spec.SpecialMuzzle != spec.SubMuzzle) {
        Launcher(s, spec.SpecialMuzzle, hullTop - 1, 2, look.trim);
    }
    if (spec.Special.Weapon == 6) {  // missile pods beside the turret
        Launcher(s, m - look.turretWidth / 2 - 1, hullTop - 1, 1, look.hull);
    }
    switch (tank) {
    case 10: {  // horns on the turret and spikes along the fenders
        FillPolygon(s, {{m - 7.0, turretTop + 2.0}, {m - 9.0, turretTop - 4.0}, {m - 5.0, turretTop + 1.0}},
                    Rgb(230, 220, 200));
        FillPolygon(s, {{m + 5.0, turretTop + 1.0}, {m + 8.0, turretTop - 4.0}, {m + 7.0, turretTop + 2.0}},
                    Rgb(230, 220, 200));
        for (int x = 3; x < w - 4; x += 4) {
            FillPolygon(s, {{x + 0.0, hullTop + 0.0}, {x + 1.5, hullTop - 3.0}, {x + 3.0, hullTop + 0.0}},
                        Rgb(200, 200, 210));
        }
        FillRect(s, m - 4, turretTop + 2, m - 2, turretTop + 3, Rgb(255, 40, 40));  // glowing eyes
        FillRect(s, m + 1, turretTop + 2, m + 3, turretTop + 3, Rgb(255, 40, 40));
        break;
    }
    case 11: {  // an angry face on the turret and a kitchen knife on the bow
        int eyeY = turretTop + 2;
        Line(s, m - 4, eyeY - 1, m - 2, eyeY, kInk);
        Line(s, m + 3, eyeY - 1, m + 1, eyeY, kInk);
        s.Set(m - 3, eyeY + 1, Rgb(255, 255, 255));
        s.Set(m + 2, eyeY + 1, Rgb(255, 255, 255));
        int k = spec.MainMuzzle - 1;                                        // the knife is thrown from the bow
        FillRect(s, k - 1, hullTop - 3, k + 2, hullTop, Rgb(110, 60, 30));  // handle
        FillPolygon(
            s,
            {{k - 1.0, hullTop - 3.0}, {k - 1.0, hullTop - 14.0}, {k + 2.0, hullTop - 9.0}, {k + 2.0, hullTop - 3.0}},
            Rgb(220, 226, 232));
        Line(s, k - 1, hullTop - 13, k - 1, hullTop - 4, Rgb(255, 255, 255));
        // Anger mark.
        FillRect(s, 3, hullTop - 4, 6, hullTop - 1, Rgb(255, 60, 60));
        s.Set(4, hullTop - 3, Shade(look.hull, 60));
        break;
    }
    default: break;
    }
    Finish(s);
    return s;
}

}  // namespace art
