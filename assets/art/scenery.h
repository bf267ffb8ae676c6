// Landscape pieces for the full-screen pictures: skies, ridges, trees,
// rocks, buildings and water. `scale` shrinks a piece with its distance
// (1 near, 1/2 far), as the battle rows do.
#pragma once

#include "assets/art/draw.h"

namespace art {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 240;

// A ragged skyline at about `base`, `height` pixels tall at most, filled
// down to `fillTo`.
void Ridge(Image& image, int base, int height, double roughness, Colour c, int seed, int fillTo = kScreenHeight);
// Snow caps on the upper `cap` pixels of a ridge drawn in `rock`.
void SnowCaps(Image& image, int top, int cap, Colour rock, Colour snow);
void Clouds(Image& image, int top, int bottom, int count, Colour light, Colour shade, int seed);
void Stars(Image& image, int top, int bottom, int count, int seed);

void RoundTree(Image& image, int x, int base, double scale, Colour leaves, int seed);
void PineTree(Image& image, int x, int base, double scale, Colour needles);
void Bush(Image& image, int x, int base, double scale, Colour leaves);
void Rock(Image& image, int x, int base, double scale, Colour stone, int seed);
void GrassTufts(Image& image, int y0, int y1, Colour blade, int density, int seed);
// Speckles the area with a lighter and a darker shade of what is there.
void Texture(Image& image, int y0, int y1, int amount, int seed);

// A palace with towers, its base on `base`, centred on cx.
void Palace(Image& image, int cx, int base, double scale, Colour wall, Colour roof);
// A tank silhouette facing right for scenes (scale 1 is about 40 px long).
void TankSilhouette(Image& image, int x, int base, double scale, Colour c, bool facingRight);

// Blends every opaque pixel of the layer towards `haze` by amount/256.
void Haze(Image& layer, Colour haze, int amount);

}  // namespace art
