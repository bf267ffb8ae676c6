// The title picture and the two ending pictures.
#include <cmath>

#include "assets/art/pictures.h"
#include "assets/art/scenery.h"

namespace art {
namespace {

void Explosion(Image& image, int cx, int cy, double r, int seed)
{
    for (int y = static_cast<int>(cy - r * 1.3); y < cy + r; y++) {
        for (int x = static_cast<int>(cx - r * 1.3); x < cx + r * 1.3; x++) {
            double d = std::hypot((x - cx) / 1.15, (y - cy) * 1.0) / r + (SmoothNoise(x, y, 4, seed) - 128) / 500.0;
            if (d < 1.0) {
                image.Set(x, y, d < 0.35 ? Rgb(255, 250, 210) : d < 0.65 ? Rgb(255, 200, 60) : Rgb(230, 90, 20));
            }
        }
    }
}

void Smoke(Image& image, int x, int base, int height, int seed)
{
    for (int i = 0; i < height / 4; i++) {
        double y = base - i * 4;
        double drift = i * i * 0.03 + (Noise(i, 0, seed) % 5);
        double r = 4 + i * 0.35;
        Colour c = Mix(Rgb(40, 30, 30), Rgb(90, 70, 70), i * 256 / std::max(1, height / 4));
        FillEllipse(image, x + drift, y, r, r * 0.8, c);
    }
}

void Fireworks(Image& image, int cx, int cy, double r, Colour c, int seed)
{
    for (int i = 0; i < 16; i++) {
        double a = i * 3.14159265358979 / 8 + Noise(i, 0, seed) / 500.0;
        for (double t = r * 0.35; t < r; t += 1.5) {
            image.Set(static_cast<int>(cx + std::cos(a) * t), static_cast<int>(cy + std::sin(a) * t + t * t * 0.01),
                      t > r * 0.8 ? Rgb(255, 255, 230) : c);
        }
    }
    FillEllipse(image, cx, cy, 1.5, 1.5, Rgb(255, 255, 255));
}

}  // namespace

Image DrawTitlePicture()
{
    // A battlefield at dusk: burning sky, a ridge of advancing tanks in
    // silhouette, fires and smoke. The sky around rows 30..90 stays open for
    // the logo, and the dark foreground below row 185 carries the credits.
    Image p(kScreenWidth, kScreenHeight, Rgb(0, 0, 0));
    Gradient(p, 0, 0, 320, 150, Rgb(40, 20, 60), Rgb(240, 110, 40));
    Gradient(p, 0, 150, 320, 240, Rgb(240, 110, 40), Rgb(120, 40, 30));
    FillEllipse(p, 250, 138, 26, 26, Rgb(255, 200, 120));  // the setting sun
    FillEllipse(p, 250, 138, 20, 20, Rgb(255, 236, 180));
    Clouds(p, 96, 128, 5, Rgb(160, 60, 60), Rgb(90, 30, 50), 121);
    Ridge(p, 150, 18, 1, Rgb(90, 40, 50), 122);
    Smoke(p, 60, 150, 70, 123);
    Smoke(p, 200, 156, 60, 124);
    Explosion(p, 60, 150, 9, 125);
    Ridge(p, 172, 14, 1.3, Rgb(40, 16, 24), 126);
    for (int i = 0; i < 5; i++) {  // the armoured column on the ridge
        TankSilhouette(p, 14 + i * 62 + Noise(i, 0, 127) % 10, 166 + Noise(i, 1, 127) % 4, 0.6 + i * 0.04,
                       Rgb(30, 12, 20), true);
    }
    Explosion(p, 150, 164, 6, 128);
    Explosion(p, 286, 160, 5, 129);
    FillRect(p, 0, 180, 320, 240, Rgb(20, 8, 12));
    Ridge(p, 186, 10, 2, Rgb(20, 8, 12), 130);
    TankSilhouette(p, 240, 200, 1.6, Rgb(8, 2, 6), false);  // the hero's tank, near and dark
    for (int i = 0; i < 40; i++) {                          // embers in the air
        p.Set(Noise(i, 0, 131) * 320 / 256, 100 + Noise(i, 1, 131) * 80 / 256,
              Rgb(255, 180 + Noise(i, 2, 131) / 4, 80));
    }
    QuantizeTo16Bit(p);
    return p;
}

Image DrawVictoryPicture()
{
    // Victory at the palace: banners up, fireworks, the tanks drawn up before
    // the gate.
    Image p(kScreenWidth, kScreenHeight, Rgb(0, 0, 0));
    Gradient(p, 0, 0, 320, 172, Rgb(20, 30, 90), Rgb(120, 120, 200));
    Stars(p, 0, 80, 60, 141);
    Fireworks(p, 70, 40, 22, Rgb(255, 90, 90), 142);
    Fireworks(p, 250, 34, 26, Rgb(120, 220, 255), 143);
    Fireworks(p, 170, 20, 16, Rgb(255, 230, 90), 144);
    Palace(p, 160, 170, 1.6, Rgb(224, 216, 196), Rgb(50, 80, 170));
    Gradient(p, 0, 170, 320, 240, Rgb(120, 150, 90), Rgb(70, 100, 60));
    FillRect(p, 130, 170, 190, 240, Rgb(180, 170, 150));  // the road to the gate
    for (int y = 172; y < 240; y += 6) {
        Line(p, 130, y, 189, y, Rgb(150, 140, 124));
    }
    for (int i = 0; i < 3; i++) {  // the victorious tanks, both sides of the road
        TankSilhouette(p, 20 + i * 36, 200 + i * 12, 0.8 + i * 0.1, Rgb(70, 90, 60), true);
        TankSilhouette(p, 300 - i * 36, 200 + i * 12, 0.8 + i * 0.1, Rgb(70, 90, 60), false);
    }
    for (int i = 0; i < 60; i++) {  // confetti
        p.Set(Noise(i, 0, 145) * 320 / 256, 60 + Noise(i, 1, 145) * 170 / 256,
              Noise(i, 2, 145) > 128 ? Rgb(255, 220, 80) : Rgb(255, 120, 160));
    }
    QuantizeTo16Bit(p);
    return p;
}

Image DrawPeacePicture()
{
    // Peace: the sun has risen over the mountains and shines on quiet hills
    // and fields; an old tank rests in the meadow, flowers growing over it.
    // The closing words are written in white across the middle of the
    // picture, so the mountains there stand dark against the morning sky,
    // in the shade of the sun behind them, and the sun stays above them.
    Image p(kScreenWidth, kScreenHeight, Rgb(0, 0, 0));
    Gradient(p, 0, 0, 320, 130, Rgb(60, 90, 170), Rgb(255, 190, 120));
    const Point sun{160, 58};
    for (int i = 0; i < 12; i++) {  // rays
        double a = i * 2 * 3.14159265358979 / 12 + 0.13;
        Stroke(p, sun, {sun.x + std::cos(a) * 300, sun.y + std::sin(a) * 300}, 6, Rgb(255, 210, 150));
    }
    FillEllipse(p, sun.x, sun.y, 30, 30, Rgb(255, 230, 150));
    FillEllipse(p, sun.x, sun.y, 24, 24, Rgb(255, 250, 220));
    Clouds(p, 20, 44, 4, Rgb(255, 220, 200), Rgb(230, 170, 160), 151);
    const Colour shadedRock = Rgb(70, 68, 118);
    Ridge(p, 132, 30, 1.1, shadedRock, 157);
    FillPolygon(p,
                {{40, 134}, {92, 114}, {124, 101}, {146, 96}, {162, 89}, {180, 95}, {204, 100}, {238, 113}, {286, 134}},
                shadedRock);
    for (int x = 0; x < 320; x++) {  // the sunlit rim of the ridge line
        int top = 0;
        while (top < 140 && p.At(x, top) != shadedRock) {
            top++;
        }
        if (top < 140) {
            p.Set(x, top, Rgb(200, 150, 150));
        }
    }
    Ridge(p, 136, 14, 1, Rgb(84, 100, 118), 152);
    Ridge(p, 150, 16, 1.3, Rgb(90, 140, 90), 153);
    Ridge(p, 172, 12, 1.6, Rgb(80, 150, 70), 154);
    for (int y = 176; y < 240; y += 5) {  // furrowed fields
        for (int x = 0; x < 320; x++) {
            p.Set(x, y, Rgb(90, 140, 60));
        }
    }
    Texture(p, 160, 240, 30, 155);
    for (int i = 0; i < 5; i++) {  // a village
        int x = 40 + i * 14;
        FillRect(p, x, 150, x + 10, 158, Rgb(230, 220, 200));
        FillPolygon(p, {{x - 2.0, 150.0}, {x + 5.0, 144.0}, {x + 12.0, 150.0}}, Rgb(180, 70, 50));
        FillRect(p, x + 4, 153, x + 6, 158, Rgb(90, 60, 40));
    }
    TankSilhouette(p, 220, 214, 1.4, Rgb(100, 96, 80), true);
    for (int i = 0; i < 60; i++) {  // flowers in the meadow and over the tank
        int x = Noise(i, 0, 156) * 320 / 256;
        int y = 180 + Noise(i, 1, 156) * 58 / 256;
        if (i < 14) {
            x = 224 + Noise(i, 2, 156) % 56;
            y = 196 + Noise(i, 3, 156) % 18;
        }
        p.Set(x, y, Noise(i, 4, 156) > 128 ? Rgb(255, 240, 90) : Rgb(255, 140, 180));
        p.Set(x, y + 1, Rgb(60, 120, 50));
    }
    for (int i = 0; i < 4; i++) {  // birds, off to the side of the sun
        int x = 44 + i * 20;
        int y = 66 + (i % 2) * 8;
        Line(p, x - 3, y - 2, x, y, Rgb(60, 50, 60));
        Line(p, x, y, x + 3, y - 2, Rgb(60, 50, 60));
    }
    QuantizeTo16Bit(p);
    return p;
}

}  // namespace art
