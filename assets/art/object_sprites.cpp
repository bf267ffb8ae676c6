// The title logo and the three map icons of the object sheet.
#include <array>
#include <cmath>
#include <string_view>

#include "assets/art/parts.h"
#include "assets/art/sprites.h"

namespace art {
namespace {

// The logo's letters, 8 cells wide ("I" 6) and 10 high, strokes 2 cells
// thick; each cell becomes 4x4 pixels.
struct Glyph {
    // The rows run top to bottom with '#' for a filled cell. The strings of one letter must be
    // equally long, because its width is taken from rows[0].
    char letter;
    std::array<std::string_view, 10> rows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {'K', {"##....##", "##...##.", "##..##..", "##.##...", "####....", "####....", "##.##...", "##..##..", "##...##.", "##....##"}},
    {'E', {"########", "########", "##......", "##......", "######..", "######..", "##......", "##......", "########", "########"}},
    {'L', {"##......", "##......", "##......", "##......", "##......", "##......", "##......", "##......", "########", "########"}},
    {'M', {"##....##", "###..###", "########", "##.##.##", "##.##.##", "##....##", "##....##", "##....##", "##....##", "##....##"}},
    {'A', {"..####..", ".######.", "###..###", "##....##", "##....##", "########", "########", "##....##", "##....##", "##....##"}},
    {'R', {"#######.", "########", "##....##", "##....##", "########", "#######.", "##..##..", "##...##.", "##....##", "##....##"}},
    {'I', {"######", "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "######", "######"}},
    {'S', {".#######", "########", "##......", "##......", "#######.", ".#######", "......##", "......##", "########", "#######."}},
};
// clang-format on

const Glyph& GlyphOf(char letter)
{
    for (const Glyph& g : kGlyphs) {
        if (g.letter == letter) {
            return g;
        }
    }
    // A letter missing from the table is drawn as K, so a new title needs its glyphs added first.
    return kGlyphs[0];
}

// Pixels per glyph cell, both ways: an 8-cell letter is 32 pixels wide.
constexpr int kCell = 4;
constexpr int kGap = 4;

}  // namespace

Image DrawLogo()
{
    constexpr std::string_view title = "KELMARIS";
    int width = 0;
    for (char c : title) {
        width += static_cast<int>(GlyphOf(c).rows[0].size()) * kCell + kGap;
    }
    // The loop adds a gap after the last letter too. Without it the title is 62 cells * 4 + 7 gaps
    // * 4 = 276 pixels wide.
    width -= kGap;
    // The letters alone, in a metal gradient, slanted forward.
    Image letters(320, 60);
    int top = 9;
    // (320 - 276) / 2 - 3 = 19. The slant pushes the tops 6 pixels right and the feet 0, so
    // starting 3 early centres the leaning word.
    int left = (320 - width) / 2 - 3;
    int x = left;
    for (char c : title) {
        const Glyph& g = GlyphOf(c);
        for (int row = 0; row < 10; row++) {
            for (int col = 0; col < static_cast<int>(g.rows[row].size()); col++) {
                if (g.rows[row][col] != '#') {
                    continue;
                }
                for (int py = 0; py < kCell; py++) {
                    int y = top + row * kCell + py;
                    // Falls from 6 on the top row, y 9, to 0 on the last, y 48.
                    int slant = (top + 40 - y) / 6;  // italic lean
                    for (int px = 0; px < kCell; px++) {
                        // t runs from 0 to 249 down the letter. Below 110 the metal goes from pale
                        // to gold, from there on from orange to dark red, and each stretch is
                        // scaled back to 256 parts for Mix: 17 rows down t is 108, which becomes
                        // 251.
                        int t = (y - top) * 256 / 40;
                        Colour metal = t < 110 ? Mix(Rgb(255, 250, 210), Rgb(255, 200, 40), t * 256 / 110)
                                               : Mix(Rgb(240, 120, 20), Rgb(150, 30, 10), (t - 110) * 256 / 146);
                        // These are the first two rows past the jump from gold to orange (t 115
                        // and 121), so the glint hides the break.
                        if (y == top + 18 || y == top + 19) {
                            metal = Rgb(255, 236, 150);  // the horizon glint
                        }
                        letters.Set(x + col * kCell + px + slant, y, metal);
                    }
                }
            }
        }
        x += static_cast<int>(g.rows[0].size()) * kCell + kGap;
    }
    // Bevel: light on the upper-left edges, dark on the lower-right.
    Image bevel = letters;
    for (int yy = 0; yy < 60; yy++) {
        for (int xx = 0; xx < 320; xx++) {
            if (!letters.Opaque(xx, yy)) {
                continue;
            }
            // Neighbours beyond the picture read as transparent and count as edges. The light test
            // comes first, so a pixel with both kinds of edge turns light.
            if (!letters.Opaque(xx - 1, yy) || !letters.Opaque(xx, yy - 1)) {
                bevel.Set(xx, yy, Rgb(255, 255, 240));
            } else if (!letters.Opaque(xx + 1, yy) || !letters.Opaque(xx, yy + 1)) {
                bevel.Set(xx, yy, Shade(letters.At(xx, yy), 55));
            }
        }
    }
    Image logo(320, 60);
    // A red blade streak behind the letters, then the shadow, then the letters.
    FillPolygon(logo, {{6.0, 45.0}, {300.0, 41.0}, {316.0, 44.0}, {300.0, 47.0}, {6.0, 48.0}}, Rgb(200, 20, 30));
    FillPolygon(logo, {{20.0, 45.5}, {296.0, 43.0}, {306.0, 44.5}, {296.0, 45.5}}, Rgb(255, 140, 120));
    for (int yy = 0; yy < 60; yy++) {
        for (int xx = 0; xx < 320; xx++) {
            // Only the letters' shape is used: the shadow is one flat colour, three pixels right
            // and down, and covers the streak where they meet.
            if (letters.Opaque(xx, yy)) {
                logo.Set(xx + 3, yy + 3, Rgb(40, 8, 16));
            }
        }
    }
    Blit(logo, bevel, 0, 0);
    // Outlining waits until streak, shadow and letters are all in place, so that they are edged as
    // one shape, dark red first and near-black after.
    Outline(logo, Rgb(90, 10, 10));
    Outline(logo, Rgb(12, 8, 16));
    return logo;
}

Image DrawMapIcon(int kind)
{
    // Starting from a solid fill leaves no transparent corners; the badges begin at 1, so the fill
    // shows as a dark rim.
    Image icon(16, 16, Rgb(20, 20, 24));
    // Kinds 0 and 1 have their own icons; any other number, negative ones included, gets the
    // default one.
    switch (kind) {
    case 0: {  // cleared: the kingdom's flag flying on a green badge
        FillRect(icon, 1, 1, 15, 15, Rgb(40, 130, 60));
        FillRect(icon, 1, 1, 15, 2, Rgb(110, 200, 120));
        FillRect(icon, 3, 3, 4, 14, Rgb(230, 220, 200));  // pole
        FillRect(icon, 4, 3, 13, 9, Rgb(250, 250, 250));
        FillRect(icon, 4, 8, 13, 9, Rgb(200, 200, 210));
        Star(icon, 8.5, 6, 2.4, Rgb(40, 80, 200));
        FillRect(icon, 2, 13, 6, 14, Rgb(30, 80, 40));
        break;
    }
    case 1: {  // the machine army: a red gear on steel
        FillRect(icon, 1, 1, 15, 15, Rgb(96, 100, 110));
        FillRect(icon, 1, 1, 15, 2, Rgb(160, 164, 172));
        for (int i = 0; i < 8; i++) {
            // Eight spokes 45 degrees apart. y grows downward, so i = 2 points down and ends at
            // (8, 14.2).
            double a = i * 3.14159265358979 / 4;
            Stroke(icon, {8, 8}, {8 + std::cos(a) * 6.2, 8 + std::sin(a) * 6.2}, 2.2, Rgb(200, 40, 30));
        }
        // The hub covers the inner part of the spokes, so they show as teeth from about 4.5 to 6.2
        // from the centre; the dark hole must come after it.
        FillEllipse(icon, 8, 8, 4.5, 4.5, Rgb(200, 40, 30));
        FillEllipse(icon, 8, 8, 1.8, 1.8, Rgb(40, 40, 48));
        FillRect(icon, 6, 5, 8, 6, Rgb(255, 140, 120));
        break;
    }
    default: {  // the cult: an eye in a golden triangle on purple
        FillRect(icon, 1, 1, 15, 15, Rgb(70, 24, 90));
        FillRect(icon, 1, 1, 15, 2, Rgb(130, 70, 160));
        FillPolygon(icon, {{8.0, 2.0}, {15.0, 14.0}, {1.0, 14.0}}, Rgb(240, 200, 60));
        // Painted in the badge's own purple, this smaller triangle leaves a golden border of the
        // one before it and clears room for the eye.
        FillPolygon(icon, {{8.0, 4.5}, {13.0, 12.8}, {3.0, 12.8}}, Rgb(70, 24, 90));
        FillEllipse(icon, 8, 10, 3, 1.8, Rgb(250, 250, 250));
        FillEllipse(icon, 8, 10, 1.2, 1.2, Rgb(200, 20, 40));
        break;
    }
    }
    return icon;
}

}  // namespace art
