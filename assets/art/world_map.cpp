// The world map of the kingdom. Land fills the west with the open sea to the
// east and south, so the list panel down the right (x 220..320) lies over calm
// water. Each stage's place fits its battlefield: the palace on the eastern
// plain, rivers through the river stages, the falls below the western
// heights, the forest valleys, the dark plateau, the cape on the south coast
// and the rift into the torture space.
#include <cmath>
#include <vector>

#include "assets/art/pictures.h"
#include "assets/art/scenery.h"
#include "data/game_data.h"

namespace art {
namespace {

// East coast x at row y: the sea covers everything right of it.
double EastCoast(int y)
{
    return 208 + (SmoothNoise(0, y, 14, 101) - 128) / 12.0 - (y > 150 ? (y - 150) * 0.5 : 0);
}

// South coast y at column x, with the cape reaching down past 230 at x ~122.
double SouthCoast(int x)
{
    double coast = 228 + (SmoothNoise(x, 0, 12, 102) - 128) / 16.0;
    if (x > 134) {
        coast -= (x - 134) * 0.55;
    }
    double cape = std::exp(-std::pow((x - 123) / 7.0, 2)) * 12;
    return coast + cape;
}

double WestCoast(int y)
{
    return 12 + (SmoothNoise(0, y, 16, 103) - 128) / 10.0;
}

bool IsLand(int x, int y)
{
    return x > WestCoast(y) && x < EastCoast(y) && y < SouthCoast(x);
}

double DistanceTo(int x, int y, double px, double py)
{
    return std::hypot(x - px, y - py);
}

// The kinds of country, painted by distance to their centres.
bool InMountains(int x, int y)
{
    return y < 48 + SmoothNoise(x, 0, 18, 104) / 16 || DistanceTo(x, y, 82, 96) < 20 ||
           DistanceTo(x, y, 58, 204) < 14 || DistanceTo(x, y, 80, 216) < 9;
}

bool InForest(int x, int y)
{
    return (DistanceTo(x, y, 140, 160) < 16 || DistanceTo(x, y, 120, 172) < 12 || DistanceTo(x, y, 40, 130) < 16) &&
           SmoothNoise(x, y, 5, 105) > 70;
}

bool InPlateau(int x, int y)
{
    return DistanceTo(x, y * 1.4, 132, 195 * 1.4) < 17;
}

// A river as a chain of points, drawn thick with a lighter middle.
void River(Image& map, const std::vector<Point>& course, double width)
{
    for (std::size_t i = 0; i + 1 < course.size(); i++) {
        Stroke(map, course[i], course[i + 1], width + 1, Rgb(50, 90, 170));
        FillEllipse(map, course[i + 1].x, course[i + 1].y, (width + 1) / 2, (width + 1) / 2, Rgb(50, 90, 170));
    }
    for (std::size_t i = 0; i + 1 < course.size(); i++) {
        Stroke(map, course[i], course[i + 1], std::max(1.0, width - 1.5), Rgb(90, 150, 230));
    }
}

void Mountain(Image& map, int x, int y, int size)
{
    FillPolygon(map, {{x - size + 0.0, y + 0.0}, {x + 0.5, y - size * 1.1}, {x + size + 1.0, y + 0.0}},
                Rgb(130, 110, 90));
    FillPolygon(map, {{x + 0.5, y - size * 1.1}, {x + size + 1.0, y + 0.0}, {x + size * 0.3, y + 0.0}},
                Rgb(96, 80, 66));
    FillPolygon(map, {{x - size * 0.35, y - size * 0.7}, {x + 0.5, y - size * 1.1}, {x + size * 0.4, y - size * 0.7}},
                Rgb(245, 245, 250));
}

}  // namespace

Image DrawWorldMap()
{
    Image map(kScreenWidth, kScreenHeight, Rgb(0, 0, 0));
    // Sea and land.
    for (int y = 0; y < kScreenHeight; y++) {
        for (int x = 0; x < kScreenWidth; x++) {
            if (IsLand(x, y)) {
                int n = SmoothNoise(x, y, 18, 106);
                Colour grass = Mix(Rgb(110, 160, 70), Rgb(150, 180, 90), n);
                if (InPlateau(x, y)) {
                    grass = Mix(Rgb(80, 50, 80), Rgb(110, 70, 90), n);
                } else if (InMountains(x, y)) {
                    grass = Mix(Rgb(150, 140, 100), Rgb(170, 150, 110), n);
                }
                map.Set(x, y, grass);
            } else {
                // Shallows near the coast, deep calm water further out.
                bool nearCoast = IsLand(x - 4, y) || IsLand(x + 4, y) || IsLand(x, y - 4) || IsLand(x, y + 4);
                Colour sea = nearCoast ? Rgb(70, 130, 200) : Rgb(40, 84, 160);
                if (!nearCoast && Noise(x / 6, y / 3, 107) > 246 && x % 6 < 3) {
                    sea = Rgb(70, 120, 190);  // the odd wave crest
                }
                map.Set(x, y, sea);
            }
        }
    }
    // A beach line along the coasts.
    for (int y = 0; y < kScreenHeight; y++) {
        for (int x = 0; x < kScreenWidth; x++) {
            if (IsLand(x, y) && (!IsLand(x + 1, y) || !IsLand(x - 1, y) || !IsLand(x, y + 1) || !IsLand(x, y - 1))) {
                map.Set(x, y, Rgb(230, 214, 160));
            }
        }
    }
    // Forest: tree dots.
    for (int y = 2; y < kScreenHeight; y += 3) {
        for (int x = (y / 3) % 2 * 2; x < kScreenWidth; x += 4) {
            if (IsLand(x, y) && InForest(x, y)) {
                FillEllipse(map, x + 0.5, y + 0.5, 1.8, 1.6, Rgb(40, 100, 50));
                map.Set(x, y - 1, Rgb(80, 140, 70));
            }
        }
    }
    // Rivers: from the northern mountains past the grass river and the river
    // root, down through the river valley to the sea; a branch from the falls.
    River(map,
          {{168, 30},
           {172, 60},
           {176, 92},
           {166, 112},
           {146, 128},
           {118, 144},
           {106, 162},
           {100, 184},
           {96, 206},
           {98, 226},
           {100, 234}},
          3);
    River(map, {{88, 104}, {92, 116}, {104, 132}, {118, 144}}, 2);
    // The falls: white water dropping from the heights.
    FillRect(map, 87, 100, 90, 106, Rgb(240, 250, 255));
    // Mountains: the northern range and the western heights.
    for (int x = 22; x < 205; x += 11) {
        Mountain(map, x + Noise(x, 0, 108) % 5, 22 + Noise(x, 1, 108) % 10, 7 + Noise(x, 2, 108) % 3);
        Mountain(map, x + 5 + Noise(x, 3, 108) % 4, 40 + Noise(x, 4, 108) % 6, 6 + Noise(x, 5, 108) % 3);
    }
    for (Point p : {Point{72, 92}, Point{84, 86}, Point{96, 92}, Point{76, 104}, Point{100, 104}}) {
        Mountain(map, static_cast<int>(p.x), static_cast<int>(p.y), 6);
    }
    // Rocky field: boulders.
    for (int i = 0; i < 14; i++) {
        int x = 52 + Noise(i, 0, 109) % 40;
        int y = 194 + Noise(i, 1, 109) % 28;
        if (IsLand(x, y) && DistanceTo(x, y, 75, 205) > 9) {
            FillEllipse(map, x, y, 2.2, 1.6, Rgb(120, 110, 100));
            map.Set(x - 1, y - 1, Rgb(180, 170, 160));
        }
    }
    // The palace on the eastern plain, standing just above its icon.
    Palace(map, 194, 74, 0.2, Rgb(240, 236, 224), Rgb(60, 90, 190));
    // The dark plateau's crags and the rift into the torture space.
    for (int i = 0; i < 8; i++) {
        int x = 116 + Noise(i, 0, 110) % 32;
        int y = 186 + Noise(i, 1, 110) % 18;
        if (DistanceTo(x, y, 130, 195) > 9) {
            FillPolygon(map, {{x - 3.0, y + 2.0}, {x - 1.0, y - 3.0}, {x + 2.0, y - 3.0}, {x + 4.0, y + 2.0}},
                        Rgb(40, 24, 44));
        }
    }
    for (int y = 170; y < 200; y++) {
        for (int x = 48; x < 80; x++) {
            double d = DistanceTo(x, y, 64, 185);
            if (d < 14 && d > 9) {
                double a = std::atan2(y - 185.0, x - 64.0) + d * 0.35;
                map.Set(x, y, std::fmod(a + 6.28, 1.2) < 0.6 ? Rgb(90, 30, 130) : Rgb(30, 10, 50));
            }
        }
    }
    // The cape's lighthouse.
    FillRect(map, 127, 224, 129, 230, Rgb(250, 250, 250));
    map.Set(127, 225, Rgb(220, 40, 40));
    map.Set(128, 225, Rgb(220, 40, 40));
    map.Set(128, 223, Rgb(255, 230, 100));
    // The campaign's road: a dotted trail from stage to stage.
    for (int s = 0; s + 1 < STAGE_COUNT - 1; s++) {
        double x0 = StageTable[s].MapX;
        double y0 = StageTable[s].MapY;
        double x1 = StageTable[s + 1].MapX;
        double y1 = StageTable[s + 1].MapY;
        double length = std::hypot(x1 - x0, y1 - y0);
        for (double t = 10; t < length - 10; t += 4) {
            int x = static_cast<int>(x0 + (x1 - x0) * t / length);
            int y = static_cast<int>(y0 + (y1 - y0) * t / length);
            map.Set(x, y, Rgb(120, 70, 40));
            map.Set(x + 1, y, Rgb(160, 100, 60));
        }
    }
    // A compass rose in the sea's upper corner, above the list panel.
    FillPolygon(map, {{300.0, 4.0}, {303.0, 15.0}, {300.0, 13.0}, {297.0, 15.0}}, Rgb(240, 230, 200));
    FillPolygon(map, {{300.0, 26.0}, {297.0, 15.0}, {300.0, 17.0}, {303.0, 15.0}}, Rgb(150, 140, 120));
    FillPolygon(map, {{289.0, 15.0}, {300.0, 12.0}, {311.0, 15.0}, {300.0, 18.0}}, Rgb(190, 180, 160));
    FillPolygon(map, {{300.0, 4.0}, {302.0, 8.0}, {298.0, 8.0}}, Rgb(220, 40, 40));
    QuantizeTo16Bit(map);
    return map;
}

}  // namespace art
