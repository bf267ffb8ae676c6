// Drawing primitives for pixel art: shapes filled at pixel centres, outlines,
// dithered gradients and a repeatable noise. Everything is deterministic, so
// the data files come out byte for byte the same on every build.
#pragma once

#include <initializer_list>
#include <vector>

#include "assets/art/image.h"

namespace art {

struct Point {
    double x;
    double y;
};

// Right and bottom edges excluded, as everywhere in the game.
void FillRect(Image& image, int x0, int y0, int x1, int y1, Colour c);
void FillEllipse(Image& image, double cx, double cy, double rx, double ry, Colour c);
void FillPolygon(Image& image, const std::vector<Point>& points, Colour c);
void Line(Image& image, int x0, int y0, int x1, int y1, Colour c);
// A straight stroke of the given width between two points.
void Stroke(Image& image, Point from, Point to, double width, Colour c);
// A ring between two radii.
void Ring(Image& image, double cx, double cy, double inner, double outer, Colour c);

// Every transparent pixel that touches an opaque one (4-neighbourhood)
// becomes `edge`: the dark outline that makes small sprites read.
void Outline(Image& image, Colour edge);
// Lightens the opaque pixels that have transparency above them and darkens
// those with transparency below: a cheap top light.
void TopLight(Image& image, int lighten, int darken);

Image Mirrored(const Image& image);
// Copies the opaque pixels of src with its top-left corner at (x, y).
void Blit(Image& dst, const Image& src, int x, int y);
// Nearest-neighbour scaling of src into the box (x, y, w, h), opaque pixels only.
void BlitScaled(Image& dst, const Image& src, int x, int y, int w, int h);

// Repeatable pseudo-random value 0..255 for a pixel and a seed.
int Noise(int x, int y, int seed);
// Smooth value noise 0..255 with the given cell size.
int SmoothNoise(double x, double y, double cell, int seed);
// Ordered-dither threshold 0..15 (4x4 Bayer) for a pixel.
int Bayer(int x, int y);

// Vertical blend from top to bottom over rows y0..y1-1, dithered between the
// 16-bit colour steps the way the era's screens showed gradients.
void Gradient(Image& image, int x0, int y0, int x1, int y1, Colour top, Colour bottom);
// Colour along a gradient of `steps` bands for pixel (x, y) at position t/256.
Colour DitheredMix(Colour from, Colour to, int t, int x, int y);

// Rounds every colour to what a 16-bit (5-6-5) screen shows, keeping the
// transparent cyan exact and nudging any other colour away from it.
void QuantizeTo16Bit(Image& image);

}  // namespace art
