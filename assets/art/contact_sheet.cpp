/*
 * Builds one large page with the sprite sheets on top and a grid of 320 by 240 pictures below,
 * four to a row. DrawContactSheet first collects the pictures, then works out the page size from
 * their count and the sheets' sizes, and then draws, because the page is created at its final
 * size. The mockups cut sprites from the sheets at the cell positions in the game's data tables
 * and paint on copies, so the artwork passed in stays unchanged.
 */
#include "assets/art/contact_sheet.h"

#include <algorithm>

#include "assets/art/draw.h"
#include "assets/art/sheets.h"
#include "data/game_data.h"

namespace art {
namespace {

// Copies transparent pixels as they are, so a later Blit of the piece still skips them.
Image Cut(const Image& sheet, int x, int y, int w, int h)
{
    Image out(w, h);
    for (int yy = 0; yy < h; yy++) {
        for (int xx = 0; xx < w; xx++) {
            out.Set(xx, yy, sheet.At(x + xx, y + yy));
        }
    }
    return out;
}

// The sheet enlarged, its transparent cyan shown as a dark checker.
void PlaceSheet(Image& page, const Image& sheet, int left, int top, int zoom)
{
    for (int y = 0; y < sheet.Height() * zoom; y++) {
        for (int x = 0; x < sheet.Width() * zoom; x++) {
            // Each sheet pixel fills a zoom by zoom square. The checker below uses page
            // coordinates, so its squares stay 4 pixels wide at any zoom.
            Colour c = sheet.At(x / zoom, y / zoom);
            if (c == kTransparent) {
                c = ((x / 4 + y / 4) % 2) ? Rgb(60, 60, 70) : Rgb(80, 80, 92);
            }
            page.Set(left + x, top + y, c);
        }
    }
}

void PlacePicture(Image& page, const Image& picture, int left, int top)
{
    for (int y = 0; y < picture.Height(); y++) {
        for (int x = 0; x < picture.Width(); x++) {
            page.Set(left + x, top + y, picture.At(x, y));
        }
    }
}

// Enemies of the stages that use the background, in their rows, and the
// player's tank on row 216, scaled as the battle draws them.
Image BattleMockup(const Artwork& art, int background)
{
    Image screen = art.backgrounds[background - 1];
    int stage = 0;
    for (int s = 0; s < STAGE_COUNT; s++) {
        // The last stage with this background wins; stage 0 stands in if there is none.
        if (StageTable[s].Background == background) {
            stage = s;
        }
    }
    const StageSpec& spec = StageTable[stage];
    for (int row = 0; row < 4; row++) {
        // Row 3 is the air row. The others cycle through the stage's ground enemies: with two
        // kinds, rows 0, 1 and 2 show 0, 1 and 0.
        int type = row == 3 ? spec.AirEnemies[0] : spec.GroundEnemies[row % spec.GroundCount];
        const EnemySpec& e = EnemyTable[type];
        bool right = row % 2 == 0;
        Image sprite = right ? Cut(art.characters, e.RightCellX, e.RightCellY, e.Width, 40)
                             : Cut(art.characters, e.LeftCellX, e.LeftCellY, e.Width, 40);
        // Rows shrink with distance to full, three quarters and half size; the air row is drawn
        // full size.
        int w = row == 1 ? 3 * e.Width / 4 : row == 2 ? e.Width / 2 : e.Width;
        int h = row == 1 ? 30 : row == 2 ? 20 : 40;
        int bottom = 150 - 40 * row;
        int x = 40 + row * 70;
        BlitScaled(screen, sprite, x, bottom - h, w, h);
    }
    int tank = (background * 5) % TANK_COUNT;
    const TankSpec& t = TankTable[tank];
    // A sprite 40 rows tall placed at 176 ends on row 215, right above the status bar.
    Blit(screen, Cut(art.characters, t.CellX, t.CellY, t.Width, 40), 160 - t.Width / 2, 176);
    FillRect(screen, 0, 216, 320, 240, Rgb(0, 0, 0));
    return screen;
}

Image MapMockup(const Artwork& art)
{
    Image screen = art.map;
    for (int y = 32; y < 240; y++) {
        for (int x = 220; x < 320; x++) {
            screen.Set(x, y, Mix(screen.At(x, y), Rgb(0, 0, 0), 127));
        }
    }
    for (int s = 0; s < STAGE_COUNT; s++) {
        // The first four stages use icon 0 whatever the table says. Icons are stacked 16 rows
        // apart, so kind 2 is cut from row 32.
        int kind = s < 4 ? 0 : StageTable[s].IconKind;
        Image icon = Cut(art.objects, 320, 16 * kind, 16, 16);
        PlacePicture(screen, icon, StageTable[s].MapX - 8, StageTable[s].MapY - 8);
    }
    return screen;
}

}  // namespace

Image DrawContactSheet(const Artwork& art)
{
    std::vector<Image> pictures;
    for (int b = 1; b <= 8; b++) {
        pictures.push_back(BattleMockup(art, b));
    }
    pictures.push_back(MapMockup(art));
    Image title = art.title;
    Blit(title, Cut(art.objects, 0, 0, 320, 60), 0, 30);
    pictures.push_back(title);
    pictures.push_back(art.victory);
    pictures.push_back(art.peace);
    for (const Image& background : art.backgrounds) {
        pictures.push_back(background);
    }
    // The boss of the second ending, four times its size on black.
    Image boss(320, 240, Rgb(0, 0, 0));
    const EnemySpec& emperor = EnemyTable[23];
    BlitScaled(boss, Cut(art.characters, emperor.RightCellX, emperor.RightCellY, emperor.Width, 40), 80, 40, 160, 160);
    pictures.push_back(boss);

    constexpr int kGap = 8;
    constexpr int kColumns = 4;
    // Rounds up so that a part-filled row counts: 21 pictures in four columns need 6 rows.
    int rows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
    int sheetsWidth = art.characters.Width() * 2 + kGap + art.shots.Width() * 2;
    int picturesWidth = kColumns * (320 + kGap);
    int width = std::max(sheetsWidth, picturesWidth) + kGap * 2;
    // Measured from the characters sheet alone. The pictures are drawn last and would cover shots
    // and objects if that stack reached lower.
    int picturesTop = art.characters.Height() * 2 + kGap * 2;
    int height = picturesTop + rows * (240 + kGap) + kGap;
    Image page(width, height, Rgb(32, 32, 36));
    PlaceSheet(page, art.characters, kGap, kGap, 2);
    int right = kGap * 2 + art.characters.Width() * 2;
    PlaceSheet(page, art.shots, right, kGap, 2);
    PlaceSheet(page, art.objects, right, kGap * 2 + art.shots.Height() * 2, 1);
    for (std::size_t i = 0; i < pictures.size(); i++) {
        int column = static_cast<int>(i % kColumns);
        int row = static_cast<int>(i / kColumns);
        PlacePicture(page, pictures[i], kGap + column * (320 + kGap), picturesTop + row * (240 + kGap));
    }
    return page;
}

}  // namespace art
