// The eight battle backgrounds. Each is sky over three ground bands whose
// paths lie on the enemy rows' ground lines (pixel rows 70, 110 and 150),
// the far band smaller and hazier, and the near field below row 150 where
// the player's tank drives on row 216.
#include <algorithm>
#include <cmath>

#include "assets/art/pictures.h"
#include "assets/art/scenery.h"

namespace art {
namespace {

// Rows of the battle picture.
constexpr int kFarLine = 70;
// The ground lines lie 40 rows apart, and the contact sheet's battle mockup works them out again
// as 150 - 40 * row, so moving one here would leave its sprites off the painted paths.
constexpr int kMiddleLine = 110;
constexpr int kNearLine = 150;
constexpr int kStatusBarTop = 216;

// Colours of one scene. The three bands share `path`, while the field's road colour goes to Field
// separately; Compose fades the far and middle layers with `haze`.
struct Ground {
    Colour far;
    Colour middle;
    Colour near;
    Colour field;
    Colour path;
    Colour haze;
};

// One band: uneven top edge at `top`, ground down to the bottom, and the
// path its enemies stand on, ending on the ground line.
void Band(Image& layer, int top, int line, Colour ground, Colour path, int pathDepth, int seed)
{
    // The layer has to be empty here, because the loop below takes the first opaque pixel of each
    // column for the band's edge. Trees and rocks therefore go on after StandardBands.
    Ridge(layer, top + 2, 3, 1.5, ground, seed);
    for (int x = 0; x < layer.Width(); x++) {  // a lit lip along the top edge
        for (int y = 0; y < layer.Height(); y++) {
            if (layer.Opaque(x, y)) {
                layer.Set(x, y, Shade(ground, 118));
                break;
            }
        }
    }
    Texture(layer, top, line + 2, 30, seed + 3);
    FillRect(layer, 0, line - pathDepth, layer.Width(), line + 1, path);
    for (int x = 0; x < layer.Width(); x++) {
        layer.Set(x, line - pathDepth, Shade(path, 88));
        layer.Set(x, line, Shade(path, 80));
        layer.Set(x, line + 1, Shade(ground, 62));  // the band's front drop
        layer.Set(x, line + 2, Shade(ground, 75));
    }
    Texture(layer, line - pathDepth + 1, line, 24, seed + 4);
}

// Lays the layers over each other, the far ones hazed towards the horizon.
void Compose(Image& picture, Image& far, Image& middle, Image& near, Image& field, Colour haze, int farHaze,
             int middleHaze)
{
    // Haze goes on the separate layers before they are laid down, so the sky and the two nearest
    // layers keep their colours.
    Haze(far, haze, farHaze);
    Haze(middle, haze, middleHaze);
    // Drawn back to front. Blit skips transparent pixels, so each layer hides what lies below its
    // own top edge and leaves the farther ones in view above it.
    Blit(picture, far, 0, 0);
    Blit(picture, middle, 0, 0);
    Blit(picture, near, 0, 0);
    Blit(picture, field, 0, 0);
}

// The near field: the player's ground from row 150 down, with a track worn
// into it where the tank rolls, and the dark strip under the status bar.
void Field(Image& field, Colour ground, Colour road, int seed)
{
    // Starts at row 152, so the near band's path and its first drop row, 151, stay visible. Field
    // details have to be drawn after this function, which would paint over them.
    Gradient(field, 0, kNearLine + 2, 320, kStatusBarTop, Shade(ground, 105), Shade(ground, 80));
    Texture(field, kNearLine + 2, kStatusBarTop, 36, seed);
    FillRect(field, 0, 196, 320, kStatusBarTop, road);
    for (int x = 0; x < 320; x++) {
        field.Set(x, 196, Shade(road, 120));
        field.Set(x, 197, Shade(road, 110));
        if (x % 7 < 3) {  // tread ruts
            field.Set(x, 203, Shade(road, 78));
            field.Set(x, 211, Shade(road, 78));
        }
    }
    Texture(field, 198, kStatusBarTop, 40, seed + 1);
    FillRect(field, 0, kStatusBarTop, 320, 240, Rgb(16, 16, 20));
}

// The layers of one scene, back to front. The sky starts opaque so that each pixel of the finished
// picture has a colour; the others must start transparent, as Compose shows the layer behind
// wherever nothing was drawn.
struct Layers {
    Image sky{320, 240, Rgb(0, 0, 0)};
    Image far{320, 240};
    Image middle{320, 240};
    Image near{320, 240};
    Image field{320, 240};
};

// Each band begins two rows under the ground line of the one behind it, and the path depths grow
// from 3 to 5 towards the viewer. Band also uses seed + 3 and seed + 4, so steps of 10 keep the
// bands on different seeds. A larger farTop leaves more of the sky layer in view.
void StandardBands(Layers& l, const Ground& g, int seed, int farTop = 52)
{
    Band(l.far, farTop, kFarLine, g.far, g.path, 3, seed);
    Band(l.middle, kFarLine + 2, kMiddleLine, g.middle, g.path, 4, seed + 10);
    Band(l.near, kMiddleLine + 2, kNearLine, g.near, g.path, 5, seed + 20);
}

// Call this once, as a scene's last step: Compose hazes l.far and l.middle in place, so a second
// call would haze them twice. Rounding to 16 bits comes at the very end because the haze blends
// make new colours.
Image Finish(Layers& l, const Ground& g, int farHaze = 120, int middleHaze = 50)
{
    Image picture = l.sky;
    Compose(picture, l.far, l.middle, l.near, l.field, g.haze, farHaze, middleHaze);
    QuantizeTo16Bit(picture);
    return picture;
}

// Trees, bushes or rocks spread along a band, their bases behind its path.
template <typename Draw>
void Scatter(int count, int seed, Draw draw)
{
    for (int i = 0; i < count; i++) {
        // Each item gets a slot of 320 / count columns and a random place inside it. With 9 items
        // the slot is 35 wide: item 8 starts at 284, moves by at most 34, and lands between 279
        // and 313 once 5 is taken off. The count must not exceed 320, or the slot width becomes 0
        // and the remainder divides by zero.
        int x = (i * 320 / count + Noise(i, 0, seed) % (320 / count)) % 330 - 5;
        draw(i, x);
    }
}

// The scenes share one order: sky, bands, things standing on the bands, field, field details,
// Finish. It matters within a layer, since StandardBands and Field paint over what is already
// there.
Image Grassland()
{
    Layers l;
    Ground g{Rgb(120, 170, 90), Rgb(100, 160, 70),  Rgb(84, 148, 56),
             Rgb(90, 150, 60),  Rgb(190, 160, 110), Rgb(190, 220, 240)};
    Gradient(l.sky, 0, 0, 320, 80, Rgb(70, 130, 220), Rgb(190, 220, 240));
    Clouds(l.sky, 6, 32, 6, Rgb(250, 250, 252), Rgb(210, 220, 235), 11);
    Ridge(l.sky, 52, 20, 1, Rgb(120, 160, 170), 12);
    Ridge(l.sky, 56, 10, 1.4, Rgb(110, 160, 130), 13);
    StandardBands(l, g, 14);
    // The offsets 3, 4 and 5 match the path depths in StandardBands, so bases sit on the upper
    // edge of each path, at rows 67, 106 and 145. The scale grows towards the viewer to give
    // depth.
    Scatter(9, 15, [&](int i, int x) { RoundTree(l.far, x, kFarLine - 3, 0.42, Rgb(70, 130, 60), i); });
    Scatter(7, 16, [&](int i, int x) {
        i % 2 ? Bush(l.middle, x, kMiddleLine - 4, 0.8, Rgb(70, 140, 50))
              : RoundTree(l.middle, x, kMiddleLine - 4, 0.7, Rgb(60, 130, 50), i + 5);
    });
    Scatter(5, 17, [&](int i, int x) {
        i % 2 ? RoundTree(l.near, x, kNearLine - 5, 1.0, Rgb(56, 126, 44), i + 9)
              : Bush(l.near, x, kNearLine - 5, 1.1, Rgb(66, 136, 48));
    });
    GrassTufts(l.near, kMiddleLine + 4, kNearLine - 6, Rgb(110, 180, 70), 10, 18);
    Field(l.field, g.field, Rgb(150, 120, 80), 19);
    GrassTufts(l.field, kNearLine + 4, 194, Rgb(120, 190, 80), 14, 20);
    return Finish(l, g);
}

void River(Image& layer, int top, int bottom, Colour water, int seed)
{
    for (int y = top; y < bottom; y++) {
        int wobble = (SmoothNoise(0, y, 6, seed) - 128) / 40;
        for (int x = 0; x < 320; x++) {
            // `bank` lies between -2 and 1 and varies along the river, with a new pattern every
            // four rows. With top 76 and bottom 95, a bank of 1 lets water fill rows 76 to 94,
            // while -2 narrows it to 79 to 91.
            int bank = (SmoothNoise(x, 0, 20, seed + y / 4) - 128) / 64;
            if (y + bank < top + 1 || y - bank > bottom - 2) {
                continue;
            }
            Colour c = DitheredMix(Shade(water, 120), Shade(water, 80), (y - top) * 256 / (bottom - top), x, y);
            // Dividing x by 3 gives neighbours the same noise value, so glints come out as short
            // dashes. Values above 238 are 17 of 256, about one in fifteen.
            if (Noise(x / 3 + wobble, y, seed) > 238) {
                c = Rgb(230, 245, 255);  // glints on the current
            }
            layer.Set(x, y, c);
        }
    }
}

Image RiverValley()
{
    Layers l;
    Ground g{Rgb(120, 160, 90), Rgb(110, 150, 70),  Rgb(96, 140, 60),
             Rgb(100, 140, 64), Rgb(180, 156, 112), Rgb(180, 210, 230)};
    Gradient(l.sky, 0, 0, 320, 80, Rgb(90, 140, 210), Rgb(200, 225, 240));
    Clouds(l.sky, 4, 26, 5, Rgb(252, 252, 252), Rgb(200, 210, 230), 21);
    // Valley walls rising on both sides.
    for (int x = 0; x < 320; x++) {
        // `side` is 0 in the middle and 1 at the left edge. Squaring it keeps the valley floor
        // wide and the walls steep: apart from the noise, the top is row 58 at column 160 and row
        // 14 at column 0.
        double side = std::fabs(x - 160) / 160.0;
        int top = 58 - static_cast<int>(side * side * 44 + SmoothNoise(x, 0, 10, 22) / 24);
        for (int y = top; y < 80; y++) {
            l.sky.Set(x, y, Mix(Rgb(110, 140, 120), Rgb(150, 170, 170), (y - top) * 8));
        }
    }
    StandardBands(l, g, 23);
    // Painted onto the middle band's ground, clear of its path at row 106. The reeds follow
    // because they overlap the edges of the water.
    River(l.middle, 76, 95, Rgb(60, 120, 200), 24);
    for (int x = 0; x < 320; x += 3) {  // reeds on both banks
        if (Noise(x, 0, 25) > 150) {
            Line(l.middle, x, 96, x + (x % 2), 92, Rgb(90, 130, 50));
            Line(l.middle, x + 1, 76, x + 1, 72, Rgb(100, 140, 60));
        }
    }
    Scatter(8, 26, [&](int i, int x) {
        PineTree(l.far, x, kFarLine - 3, 0.4, Rgb(60, 110, 70));
        (void)i;
    });
    Scatter(6, 27, [&](int i, int x) {
        i % 3 == 0 ? Rock(l.near, x, kNearLine - 5, 1.0, Rgb(140, 130, 120), i)
                   : Bush(l.near, x, kNearLine - 5, 1.0, Rgb(70, 130, 50));
    });
    Field(l.field, g.field, Rgb(160, 140, 100), 28);
    for (int i = 0; i < 60; i++) {  // river pebbles
        // Noise runs from 0 to 255, so this spreads the pebbles over columns 0 to 318 and rows 156
        // to 193, which keeps them above the road at row 196. Other scenes place their loose
        // details the same way.
        FillEllipse(l.field, Noise(i, 0, 29) * 320 / 256, 156 + Noise(i, 1, 29) * 38 / 256, 1.5, 1, Rgb(170, 165, 150));
    }
    return Finish(l, g);
}

Image Waterfall()
{
    Layers l;
    Ground g{Rgb(150, 140, 108), Rgb(146, 130, 96),  Rgb(138, 120, 86),
             Rgb(140, 124, 90),  Rgb(180, 164, 130), Rgb(200, 215, 225)};
    Gradient(l.sky, 0, 0, 320, 70, Rgb(110, 150, 210), Rgb(210, 225, 235));
    Clouds(l.sky, 4, 18, 3, Rgb(250, 250, 252), Rgb(210, 215, 230), 31);
    // A grey cliff across the back, layered in strata and cut by the falls.
    Image cliff(320, 240);
    // The cliff is built in an image of its own, where Opaque tells rock from open air; on the sky
    // layer each pixel is already opaque.
    Ridge(cliff, 30, 26, 1.6, Rgb(128, 120, 112), 32, 80);
    for (int y = 0; y < 80; y++) {
        for (int x = 0; x < 320; x++) {
            // The noise term is 0 to 6, so one row in seven turns dark and the layers bend up and
            // down across the cliff.
            if (cliff.Opaque(x, y) && (y + SmoothNoise(x, 0, 30, 33) / 40) % 7 == 0) {
                cliff.Set(x, y, Rgb(100, 94, 90));
            }
        }
    }
    Texture(cliff, 0, 80, 40, 33);
    // Comes before the falls are cut, or the first row of water would be lightened as the cliff's
    // top edge.
    TopLight(cliff, 25, 0);
    // Open-air pixels are skipped, so the water starts at the cliff's own uneven edge. Halving y
    // in the noise makes the white flecks two rows tall.
    for (int y = 6; y < 60; y++) {
        for (int x = 196; x < 216; x++) {
            if (cliff.Opaque(x, y)) {
                int n = Noise(x, y / 2, 34);
                cliff.Set(x, y,
                          n > 180 ? Rgb(255, 255, 255)
                                  : Mix(Rgb(150, 200, 240), Rgb(230, 245, 255), (x * 37 + y * 11) % 200));
            }
        }
    }
    Blit(l.sky, cliff, 0, 0);
    StandardBands(l, g, 35);
    for (int x = 186; x < 228; x++) {  // the plunge pool and its spray
        for (int y = 54; y < 64; y++) {
            double d = std::hypot((x - 206) / 22.0, (y - 59) / 5.0);
            if (d < 1.0) {
                l.far.Set(x, y, Noise(x, y, 36) > 170 ? Rgb(240, 250, 255) : Rgb(90, 150, 210));
            }
        }
    }
    Scatter(10, 37, [&](int i, int x) { Rock(l.far, x, kFarLine - 3, 0.5, Rgb(130, 124, 118), i); });
    Scatter(7, 38, [&](int i, int x) { Rock(l.middle, x, kMiddleLine - 4, 0.9, Rgb(128, 120, 112), i + 3); });
    Scatter(5, 39, [&](int i, int x) { Rock(l.near, x, kNearLine - 5, 1.4, Rgb(124, 116, 106), i + 7); });
    GrassTufts(l.middle, 76, 104, Rgb(110, 140, 70), 8, 42);
    GrassTufts(l.near, 116, 144, Rgb(110, 140, 70), 8, 43);
    Field(l.field, g.field, Rgb(150, 136, 112), 40);
    GrassTufts(l.field, 156, 194, Rgb(110, 140, 70), 8, 44);
    for (int i = 0; i < 12; i++) {
        Rock(l.field, Noise(i, 0, 41) * 320 / 256, 160 + Noise(i, 1, 41) * 30 / 256, 0.5, Rgb(120, 112, 100), i);
    }
    return Finish(l, g, 110, 40);
}

Image ForestValley()
{
    Layers l;
    Ground g{Rgb(70, 110, 70), Rgb(60, 100, 56),  Rgb(52, 90, 46),
             Rgb(66, 96, 50),  Rgb(130, 110, 80), Rgb(150, 190, 170)};
    Gradient(l.sky, 0, 0, 320, 70, Rgb(120, 170, 190), Rgb(180, 210, 200));
    for (int x = -4; x < 330; x += 9) {  // the far forest wall
        PineTree(l.sky, x + Noise(x, 0, 42) % 5, 60, 1.0 + Noise(x, 1, 42) / 600.0, Rgb(60, 100, 80));
    }
    // Compose doesn't haze the sky layer, so the scene does it here, after the pines, which have
    // to fade as well.
    Haze(l.sky, Rgb(170, 200, 190), 120);
    StandardBands(l, g, 43);
    Scatter(18, 44, [&](int i, int x) {
        PineTree(l.far, x, kFarLine - 3, 0.5, Rgb(40, 90, 60));
        (void)i;
    });
    Scatter(12, 45, [&](int i, int x) {
        PineTree(l.middle, x, kMiddleLine - 4, 0.85, Rgb(36, 84, 50));
        (void)i;
    });
    Scatter(7, 46, [&](int i, int x) {
        i % 2 ? PineTree(l.near, x, kNearLine - 5, 1.25, Rgb(30, 76, 44))
              : Bush(l.near, x, kNearLine - 5, 1.0, Rgb(40, 90, 40));
    });
    Field(l.field, g.field, Rgb(110, 90, 64), 47);
    for (int i = 0; i < 40; i++) {  // fallen leaves and ferns
        int x = Noise(i, 0, 48) * 320 / 256;
        int y = 156 + Noise(i, 1, 48) * 36 / 256;
        Bush(l.field, x, y, 0.4, Rgb(60, 110, 50));
    }
    Image picture = Finish(l, g, 130, 60);
    return picture;
}

Image PalaceGrounds()
{
    Layers l;
    Ground g{Rgb(130, 170, 100), Rgb(120, 160, 90),  Rgb(110, 150, 80),
             Rgb(170, 160, 140), Rgb(200, 190, 170), Rgb(230, 220, 220)};
    Gradient(l.sky, 0, 0, 320, 80, Rgb(90, 120, 200), Rgb(240, 210, 180));
    Clouds(l.sky, 4, 22, 4, Rgb(255, 240, 230), Rgb(220, 200, 200), 51);
    Palace(l.sky, 160, 56, 0.78, Rgb(220, 214, 200), Rgb(60, 90, 170));
    Haze(l.sky, Rgb(240, 220, 200), 40);
    Ridge(l.sky, 58, 4, 2, Rgb(150, 170, 140), 52);
    StandardBands(l, g, 53);
    // Clipped hedges and stone lamps along the garden terraces.
    for (int x = 4; x < 320; x += 22) {
        FillRect(l.far, x, kFarLine - 8, x + 12, kFarLine - 3, Rgb(60, 120, 60));
        FillRect(l.far, x, kFarLine - 8, x + 12, kFarLine - 7, Rgb(90, 150, 80));
    }
    for (int x = 10; x < 320; x += 40) {
        FillRect(l.middle, x, kMiddleLine - 16, x + 3, kMiddleLine - 4, Rgb(200, 196, 186));
        FillRect(l.middle, x - 2, kMiddleLine - 19, x + 5, kMiddleLine - 15, Rgb(230, 226, 216));
        Bush(l.middle, x + 20, kMiddleLine - 4, 0.8, Rgb(60, 130, 60));
    }
    for (int x = 20; x < 320; x += 70) {  // banners on poles
        FillRect(l.near, x, kNearLine - 40, x + 2, kNearLine - 5, Rgb(120, 90, 50));
        FillRect(l.near, x + 2, kNearLine - 39, x + 12, kNearLine - 24, Rgb(200, 30, 40));
        FillRect(l.near, x + 5, kNearLine - 35, x + 9, kNearLine - 29, Rgb(250, 210, 60));
        Bush(l.near, x + 35, kNearLine - 5, 1.1, Rgb(56, 124, 56));
    }
    Field(l.field, g.field, Rgb(190, 180, 160), 54);
    for (int y = 198; y < kStatusBarTop; y += 6) {  // paving stones
        // Staggers the slabs by half their width: y / 6 is 33, 34 and 35, so the joints start at
        // columns 6, 0 and 6. The last ones end on row 215, just above the status bar.
        for (int x = (y / 6) % 2 * 6; x < 320; x += 12) {
            Line(l.field, x, y, x, y + 5, Rgb(150, 140, 124));
        }
        Line(l.field, 0, y, 319, y, Rgb(150, 140, 124));
    }
    return Finish(l, g, 90, 30);
}

Image SeasideCape()
{
    Layers l;
    Ground g{Rgb(120, 170, 100), Rgb(140, 170, 96),  Rgb(196, 180, 130),
             Rgb(214, 196, 146), Rgb(200, 184, 140), Rgb(200, 225, 240)};
    Gradient(l.sky, 0, 0, 320, 40, Rgb(60, 130, 220), Rgb(200, 230, 245));
    Clouds(l.sky, 4, 24, 5, Rgb(255, 255, 255), Rgb(210, 225, 240), 61);
    // The open sea to the horizon, with the sun's glitter.
    Gradient(l.sky, 0, 38, 320, 80, Rgb(60, 120, 190), Rgb(30, 80, 150));
    for (int y = 40; y < 80; y++) {
        for (int x = 0; x < 320; x++) {
            int n = Noise(x / 3, y, 62);
            // About one noise value in fifty sparkles anywhere, and one in six inside the sun's
            // trail around column 110. The trail's half-width shrinks from 30 at row 40 to 22 at
            // row 56.
            if (n > 250 || (std::abs(x - 110) < 30 - (y - 40) / 2 && n > 215)) {  // glitter under the sun
                l.sky.Set(x, y, Rgb(220, 240, 255));
            }
        }
    }
    // The cape's headland out in the sea, the lighthouse on its point.
    FillPolygon(l.sky, {{226.0, 60.0}, {240.0, 44.0}, {262.0, 39.0}, {300.0, 39.0}, {320.0, 44.0}, {320.0, 60.0}},
                Rgb(110, 150, 90));
    FillPolygon(l.sky, {{226.0, 60.0}, {240.0, 44.0}, {246.0, 46.0}, {236.0, 60.0}}, Rgb(140, 124, 104));
    FillRect(l.sky, 230, 46, 320, 60, Rgb(120, 106, 90));
    FillRect(l.sky, 240, 40, 320, 44, Rgb(110, 150, 90));
    for (int x = 232; x < 320; x += 3) {
        l.sky.Set(x, 46 + Noise(x, 0, 69) % 3, Rgb(90, 80, 70));
    }
    FillRect(l.sky, 278, 21, 286, 40, Rgb(240, 240, 240));
    FillRect(l.sky, 278, 27, 286, 31, Rgb(210, 40, 40));
    FillRect(l.sky, 277, 17, 287, 21, Rgb(60, 60, 70));
    FillRect(l.sky, 279, 18, 285, 20, Rgb(255, 240, 140));
    FillPolygon(l.sky, {{277.0, 17.0}, {282.0, 13.0}, {287.0, 17.0}}, Rgb(200, 40, 40));
    StandardBands(l, g, 63, 56);
    Scatter(6, 64, [&](int i, int x) {
        Bush(l.far, x, kFarLine - 3, 0.5, Rgb(80, 140, 70));
        (void)i;
    });
    Scatter(5, 65, [&](int i, int x) {
        i % 2 ? Rock(l.middle, x, kMiddleLine - 4, 0.8, Rgb(140, 130, 120), i)
              : Bush(l.middle, x, kMiddleLine - 4, 0.7, Rgb(100, 150, 70));
    });
    Scatter(4, 66, [&](int i, int x) {  // palms on the sand
        // Adding 0.0 turns the integers into doubles, because brace initialization doesn't allow a
        // narrowing conversion from int.
        Stroke(l.near, {x + 0.0, kNearLine - 5.0}, {x + 5.0, kNearLine - 34.0}, 3, Rgb(140, 100, 60));
        for (int f = 0; f < 5; f++) {
            double a = 3.14159265358979 * (0.1 + f * 0.2);  // fronds drooping both ways
            // The angles run from 18 to 162 degrees. At 90 the tip stays on row 116, while at 18
            // it lies 11.4 columns out and 5.5 rows lower, so the outer fronds droop most. Both
            // strokes meet on row 113, above the two ends, which gives the arch.
            Point tip{x + 5 + std::cos(a) * 12, kNearLine - 34 + (1 - std::sin(a)) * 8.0};
            Stroke(l.near, {x + 5.0, kNearLine - 35.0}, {(x + 5 + tip.x) / 2, kNearLine - 37.0}, 2.2, Rgb(60, 140, 60));
            Stroke(l.near, {(x + 5 + tip.x) / 2, kNearLine - 37.0}, tip, 1.6, Rgb(50, 120, 50));
        }
        (void)i;
    });
    Field(l.field, g.field, Rgb(190, 170, 120), 67);
    for (int i = 0; i < 20; i++) {  // shells in the sand
        l.field.Set(Noise(i, 0, 68) * 320 / 256, 156 + Noise(i, 1, 68) * 36 / 256, Rgb(250, 230, 220));
    }
    return Finish(l, g, 80, 30);
}

// Lava showing through a few forked cracks in the ground.
void GlowCracks(Image& layer, int y0, int y1, int seed)
{
    for (int i = 0; i < 7; i++) {
        int x = Noise(i, 0, seed) * 320 / 256;
        int y = y0 + Noise(i, 1, seed) * (y1 - y0) / 256;
        for (int step = 0; step < 5; step++) {
            // Each step goes 2 to 6 columns right and up to 2 rows up or down, clamped to y0 and
            // y1, which must be in that order. The noise indices 2 to 6 and 9 to 13 stay clear of
            // each other and of the start's 0 and 1.
            int nx = x + 2 + Noise(i, step + 2, seed) % 5;
            int ny = std::clamp(y + Noise(i, step + 9, seed) % 5 - 2, y0, y1);
            Line(layer, x, y, nx, ny, step % 2 ? Rgb(230, 80, 30) : Rgb(255, 150, 60));
            layer.Set(x, y - 1, Rgb(110, 30, 24));
            if (step == 2) {  // a fork
                Line(layer, nx, ny, nx + 2, ny + 3, Rgb(200, 60, 30));
            }
            x = nx;
            y = ny;
        }
    }
}

Image DarkPlateau()
{
    Layers l;
    Ground g{Rgb(80, 56, 76), Rgb(70, 48, 64), Rgb(60, 42, 54), Rgb(56, 40, 50), Rgb(96, 72, 80), Rgb(120, 60, 90)};
    Gradient(l.sky, 0, 0, 320, 70, Rgb(30, 10, 40), Rgb(150, 40, 60));
    FillEllipse(l.sky, 240, 22, 12, 12, Rgb(230, 80, 60));  // the blood moon
    FillEllipse(l.sky, 236, 19, 4, 3, Rgb(250, 140, 110));
    Clouds(l.sky, 8, 30, 4, Rgb(90, 30, 60), Rgb(60, 20, 44), 71);
    // Black mesas on the horizon.
    for (int m = 0; m < 4; m++) {
        int cx = 40 + m * 80 + Noise(m, 0, 72) % 30;
        int w = 24 + Noise(m, 1, 72) % 20;
        int top = 34 + Noise(m, 2, 72) % 10;
        FillPolygon(l.sky,
                    {{cx - w - 8.0, 60.0}, {cx - w + 0.0, top + 0.0}, {cx + w + 0.0, top + 0.0}, {cx + w + 8.0, 60.0}},
                    Rgb(40, 20, 36));
        Line(l.sky, cx - w, top, cx + w, top, Rgb(110, 40, 60));
    }
    Ridge(l.sky, 58, 6, 1, Rgb(60, 30, 50), 73);
    StandardBands(l, g, 74);
    GlowCracks(l.far, 54, 66, 75);
    GlowCracks(l.middle, 76, 104, 76);
    GlowCracks(l.near, 116, 144, 77);
    Scatter(6, 78, [&](int i, int x) {  // dead trees
        int base = kNearLine - 5;
        Stroke(l.near, {x + 0.0, base + 0.0}, {x + 1.0, base - 30.0}, 2.5, Rgb(30, 20, 26));
        Stroke(l.near, {x + 1.0, base - 20.0}, {x + 9.0, base - 30.0}, 1.5, Rgb(30, 20, 26));
        Stroke(l.near, {x + 1.0, base - 14.0}, {x - 7.0, base - 22.0}, 1.5, Rgb(30, 20, 26));
        (void)i;
    });
    Scatter(8, 79, [&](int i, int x) { Rock(l.middle, x, kMiddleLine - 4, 0.8, Rgb(50, 34, 46), i); });
    Field(l.field, g.field, Rgb(76, 58, 66), 80);
    GlowCracks(l.field, 160, 192, 81);
    return Finish(l, g, 110, 40);
}

// Flat ellipses painted from the outside in. With r = 10 the rim is 11 by 5.5, the dark bowl 10 by
// 4.5 and the paler floor 7.5 by 3, moved 1.5 right and 1 down, so the shadow is widest at the
// upper left.
void Crater(Image& layer, int cx, int cy, double r, Colour ground)
{
    FillEllipse(layer, cx, cy - 0.5, r + 1, r * 0.45 + 1, Shade(ground, 125));  // the lit rim
    FillEllipse(layer, cx, cy, r, r * 0.45, Shade(ground, 68));
    FillEllipse(layer, cx + r * 0.15, cy + r * 0.1, r * 0.75, r * 0.3, Shade(ground, 84));
}

// The half of a tilted ring that lies in front of (front) or behind its planet.
void PlanetRing(Image& image, double cx, double cy, double rx, double ry, bool front, Colour c)
{
    for (int y = static_cast<int>(cy - ry - 2); y <= cy + ry + 2; y++) {
        for (int x = static_cast<int>(cx - rx - 2); x <= cx + rx + 2; x++) {
            // d is 1 on the outer ellipse. Comparing with `front` gives each pixel row to one
            // half: with cy = 30, rows up to 29 lie behind and rows from 30 in front, so the two
            // calls meet without overlap.
            double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
            if (d > 0.86 && d < 1.0 && ((y + 0.5 > cy) == front)) {
                image.Set(x, y, c);
            }
        }
    }
}

Image OuterSpace()
{
    Layers l;
    Ground g{Rgb(110, 104, 120), Rgb(100, 94, 112),  Rgb(90, 84, 104),
             Rgb(84, 78, 96),    Rgb(130, 124, 140), Rgb(60, 40, 90)};
    FillRect(l.sky, 0, 0, 320, 240, Rgb(6, 4, 16));
    for (int y = 0; y < 90; y++) {  // a violet nebula
        for (int x = 0; x < 320; x++) {
            int n = SmoothNoise(x, y, 26, 82) + SmoothNoise(x, y, 9, 83) / 3 - 150;
            if (n > 0) {
                l.sky.Set(x, y, DitheredMix(Rgb(6, 4, 16), Rgb(110, 40, 140), std::min(255, n * 3), x, y));
            }
        }
    }
    Stars(l.sky, 0, 90, 260, 84);
    // The ringed planet.
    PlanetRing(l.sky, 70, 30, 34, 9, false, Rgb(200, 180, 140));
    FillEllipse(l.sky, 70, 30, 18, 18, Rgb(200, 120, 80));
    FillEllipse(l.sky, 64, 25, 8, 7, Rgb(230, 160, 110));
    for (int y = 12; y < 50; y++) {
        for (int x = 52; x < 88; x++) {
            // Matching the exact base colour spares the highlight and the sky. It has to happen
            // before Finish, whose rounding turns 200 into 206. Dividing x by 5 makes the stripes
            // climb one row every five columns.
            if (l.sky.At(x, y) == Rgb(200, 120, 80) && (y + x / 5) % 6 == 0) {
                l.sky.Set(x, y, Rgb(170, 90, 60));
            }
        }
    }
    PlanetRing(l.sky, 70, 30, 34, 9, true, Rgb(236, 216, 176));
    StandardBands(l, g, 85, 54);
    for (int i = 0; i < 10; i++) {
        Crater(l.far, Noise(i, 0, 86) * 320 / 256, 60 + Noise(i, 1, 86) % 5, 4 + Noise(i, 2, 86) % 4, g.far);
    }
    for (int i = 0; i < 8; i++) {
        Crater(l.middle, Noise(i, 0, 87) * 320 / 256, 82 + Noise(i, 1, 87) % 18, 6 + Noise(i, 2, 87) % 6, g.middle);
    }
    for (int i = 0; i < 6; i++) {
        Crater(l.near, Noise(i, 0, 88) * 320 / 256, 122 + Noise(i, 1, 88) % 18, 9 + Noise(i, 2, 88) % 8, g.near);
    }
    Scatter(5, 89, [&](int i, int x) {  // torture spikes of crystal
        FillPolygon(l.near, {{x - 4.0, kNearLine - 5.0}, {x + 0.0, kNearLine - 30.0}, {x + 4.0, kNearLine - 5.0}},
                    Rgb(170, 60, 200));
        // Repaints the spike's left half, up to its centre line, as the lit facet.
        FillPolygon(l.near, {{x - 4.0, kNearLine - 5.0}, {x + 0.0, kNearLine - 30.0}, {x + 0.0, kNearLine - 5.0}},
                    Rgb(220, 140, 240));
        (void)i;
    });
    Field(l.field, g.field, Rgb(70, 70, 84), 90);
    for (int i = 0; i < 5; i++) {
        Crater(l.field, Noise(i, 0, 91) * 320 / 256, 162 + Noise(i, 1, 91) % 24, 8 + Noise(i, 2, 91) % 8, g.field);
    }
    return Finish(l, g, 70, 30);
}

}  // namespace

// Picture 8 is reached through the default case, so a number outside 1 to 8 gives OuterSpace as
// well instead of failing.
Image DrawBackground(int number)
{
    switch (number) {
    case 1: return Grassland();
    case 2: return RiverValley();
    case 3: return Waterfall();
    case 4: return ForestValley();
    case 5: return PalaceGrounds();
    case 6: return SeasideCape();
    case 7: return DarkPlateau();
    default: return OuterSpace();
    }
}

}  // namespace art
