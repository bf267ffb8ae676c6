// Pieces that several sprites share: tracks, hulls, turrets, barrels,
// wings, little people and emblems. Sprites are drawn facing right on a
// transparent picture; y 39 is the row a ground sprite stands on.
#pragma once

#include "assets/art/draw.h"

namespace art {

inline constexpr Colour kInk = Rgb(16, 18, 24);        // outlines
inline constexpr Colour kSteelDark = Rgb(52, 54, 60);  // tracks, barrels
inline constexpr Colour kSteel = Rgb(120, 124, 130);
inline constexpr Colour kSteelLight = Rgb(188, 192, 196);

// A track belt from x0 to x1 (inclusive) resting on y 39, `height` rows high,
// with road wheels.
void Track(Image& s, int x0, int x1, int height);
// A hull over the track: back at x0, front at x1, rows top..bottom; the
// front plate slopes back. Shaded from `colour`.
void Hull(Image& s, int x0, int x1, int top, int bottom, Colour colour);
// A turret centred at cx with its base on row `base`.
void Turret(Image& s, int cx, int base, int width, int height, Colour colour);
// A gun barrel from `from` at `degrees` above the horizontal (pointing right),
// with a muzzle ring at its end; shortened where it would leave the sprite.
void Barrel(Image& s, Point from, double degrees, double length, double width, Colour colour);

// Emblems, centred.
void Star(Image& s, double cx, double cy, double radius, Colour c);
void Diamond(Image& s, int cx, int cy, int radius, Colour c);

// Wing and fuselage shapes for aircraft flying right: a fuselage of the
// given length centred on row cy.
void Fuselage(Image& s, int x0, int x1, int cy, int thickness, Colour c);
void Canopy(Image& s, int cx, int cy, Colour glass);

// A standing figure facing right, its feet on row 39: head, body and legs,
// `bodyColour` for the clothes.
struct Figure {
    int x;       // left of the body
    int height;  // from the top of the head to the feet
    Colour skin;
    Colour clothes;
    Colour trousers;
    Colour hair;
};
void Person(Image& s, const Figure& f);

// Finishes a sprite: the dark outline around everything.
void Finish(Image& s);

}  // namespace art
