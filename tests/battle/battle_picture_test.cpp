// The battle picture: the status bar and its gauges, the warning boxes'
// blink, the enemy status boxes, the blending of flashes and destructions,
// and the stretched rows.
#include <stdlib.h>

#include "battle/battle_picture.h"
#include "data/game_data.h"
#include "platform/graphics/screens.h"
#include "platform/platform.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

// The same grey that Draw fills the screen with, so a grey pixel is taken as one the battle
// picture left alone.
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWarningBlue = 0x3F3FFF;

uint32_t Pixel(int x, int y)
{
    return kel::graphics::ReadPixel(SCREEN_BACK, x, y);
}

// Exact matches only, with x2 and y2 left out: 1 to 61 covers the 60 columns of the HP gauge.
int CountOf(uint32_t colour, int x1, int y1, int x2, int y2)
{
    int count = 0;
    for (int y = y1; y < y2; y++) {
        for (int x = x1; x < x2; x++) {
            count += Pixel(x, y) == colour;
        }
    }
    return count;
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (abs(d) > tolerance) {
            return false;
        }
    }
    return true;
}

// Alpha 255 gives src and 0 gives dst. For one channel, 0xFF over 0x80 at 127 is (255 x 127 + 128
// x 128) / 255 = 191, rounded down.
uint32_t Blend(uint32_t src, uint32_t dst, int alpha)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int s = (src >> shift) & 0xFF;
        int d = (dst >> shift) & 0xFF;
        out |= static_cast<uint32_t>((s * alpha + d * (255 - alpha)) / 255) << shift;
    }
    return out;
}

class BattlePictureTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Comes after the base SetUp, which starts the game that this state belongs to.
        StartState(0, 0, 0);  // サターン: 200 HP; reloads 100, 10, 300
    }

    static void Draw(int frame = 0)
    {
        // Painted over before each drawing, so nothing of the last picture shows through or is
        // blended twice.
        DrawBox(0, 0, 320, 240, GetColorValue(128, 128, 128), 1);
        DrawBattle(frame);
    }

    // A pixel of the sprite in the box that the plain drawing changes
    // clearly from the grey background, and its plain colour.
    static bool FindSpritePixel(int x1, int y1, int x2, int y2, int* px, int* py, uint32_t* colour)
    {
        for (int y = y1; y < y2; y++) {
            for (int x = x1; x < x2; x++) {
                uint32_t c = Pixel(x, y);
                // The pixel must stand out by more than 60 in some channel; one close to the grey
                // would look much the same at any alpha.
                if (!Near(c, kGrey, 60)) {
                    *px = x;
                    *py = y;
                    *colour = c;
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(BattlePictureTest, GaugesShowHpAndReloadsAtTheirValues)
{
    PlayerHp = 100;   // 60 x 100 / 200 = 30 pixels
    MainReload = 50;  // 36 x 50 / 100 = 18 pixels
    SubReload = 0;
    SpecialReload = 300;  // full
    Draw(10);             // blink-off: no warning box over the name
    struct Probe {
        int x;
        uint32_t colour;
    };
    // The probes sit on both sides of each edge. The HP gauge spans x 1 to 60 and turns red at 31;
    // the reload gauges are 36 wide and start at 67, 127 and 187, the first turning blue at 67 +
    // 18 = 85.
    const Probe probes[] = {
        {1, kYellow}, {30, kYellow}, {31, kRed},   {60, kRed},   {61, kBlack},  {67, kGreen},  {84, kGreen},
        {85, kBlue},  {102, kBlue},  {127, kBlue}, {162, kBlue}, {187, kGreen}, {222, kGreen},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(Pixel(p.x, 234), p.colour) << "x " << p.x;
    }
    EXPECT_EQ(Pixel(30, 229), kYellow);
    EXPECT_EQ(Pixel(30, 238), kYellow);
    EXPECT_EQ(Pixel(30, 239), kBlack);
    EXPECT_EQ(Pixel(0, 240 - 1), kBlack);

    PlayerHp = 0;
    Draw(10);
    EXPECT_EQ(Pixel(1, 234), kRed);
}

TEST_F(BattlePictureTest, WarningBoxesBlinkTenFramesOnTenOff)
{
    struct Case {
        int frame, hp, time;
        uint32_t nameBox, timeBox;  // kBlack: no box
    };
    // The boxes show while frame / 10 is even, as in 1580. 100 of 200 HP and 300 ticks still warn,
    // 101 and 301 do not, and 0 turns the box red. Endless time never warns.
    const Case cases[] = {
        {0, 100, 300, kWarningBlue, kWarningBlue},
        {9, 100, 300, kWarningBlue, kWarningBlue},
        {10, 100, 300, kBlack, kBlack},
        {19, 100, 300, kBlack, kBlack},
        {1580, 100, 300, kWarningBlue, kWarningBlue},
        {0, 101, 301, kBlack, kBlack},
        {0, 0, 0, kRed, kRed},
        {0, 100, ENDURANCE_TIME_LEFT, kWarningBlue, kBlack},
    };
    for (const Case& c : cases) {
        PlayerHp = c.hp;
        TimeLeft = c.time;
        Draw(c.frame);
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " hp " << c.hp << " time " << c.time);
        // "サターン" is 8 bytes: the box spans x 1 to 48, under the white name.
        int nameArea = 48 * 12;
        int timeArea = 24 * 12;
        if (c.nameBox == kBlack) {
            // Red is counted only above y 229, where the HP gauge with its red part begins. Blue
            // is counted over the whole bar, so a case without a name box must have no time box
            // either.
            EXPECT_EQ(CountOf(kWarningBlue, 0, 216, 320, 240) + CountOf(kRed, 0, 216, 66, 229), 0);
        } else {
            // The text covers part of the box, so more than half of the area is asked for, not all
            // of it.
            EXPECT_GT(CountOf(c.nameBox, 1, 216, 49, 228), nameArea / 2);
            EXPECT_EQ(CountOf(c.nameBox, 49, 216, 97, 228), 0);
        }
        if (c.timeBox != kBlack) {
            EXPECT_GT(CountOf(c.timeBox, 295, 228, 319, 240), timeArea / 2);
            // The time box ends at x 318.
            EXPECT_EQ(Pixel(319, 234) == c.timeBox, false);
        } else {
            EXPECT_EQ(CountOf(kWarningBlue, 295, 228, 320, 240) + CountOf(kRed, 295, 228, 320, 240), 0);
        }
    }
}

TEST_F(BattlePictureTest, HpNumbersAreDrawnInBlackOverTheGauges)
{
    PutEnemy(0, 0, 2000, DIR_RIGHT);  // box at x 120, y 130
    Draw(10);
    // Without the numbers no pixel inside the gauges is black, so black ones found later belong to
    // the digits.
    EXPECT_EQ(CountOf(kBlack, 1, 229, 61, 239), 0);
    EXPECT_EQ(CountOf(kBlack, 120, 141, 160, 149), 0);
    ShowHpNumbers = 1;
    Draw(10);
    EXPECT_GT(CountOf(kBlack, 1, 229, 61, 239), 10);
    EXPECT_GT(CountOf(kBlack, 120, 141, 160, 149), 10);
}

TEST_F(BattlePictureTest, EnemyStatusBoxTrailsTheEnemy)
{
    // Moving right in the near row: box at (X / 10 - 80, 130).
    PutEnemy(0, 0, 2000, DIR_RIGHT);  // ヴァーチャル: 100 HP, reload 100
    EnemySlots[0].Hp = 50;            // 40 x 50 / 100 = 20 pixels
    EnemySlots[0].Reload = 50;        // 25 x 50 / 100 = 12 pixels
    // Moving left in the middle row: 10 pixels right of its drawn 18.
    PutEnemy(1, 0, 1000, DIR_LEFT);
    // Dying: no box.
    PutEnemy(2, 0, 2000, DIR_RIGHT);
    // No HP left and a running animation make this enemy a dying one.
    EnemySlots[2].Hp = 0;
    EnemySlots[2].Anim = 300 - 40;
    Draw(10);

    EXPECT_EQ(Pixel(120, 145), kYellow);
    EXPECT_EQ(Pixel(139, 145), kYellow);
    EXPECT_EQ(Pixel(140, 145), kRed);
    EXPECT_EQ(Pixel(159, 145), kRed);
    EXPECT_EQ(Pixel(160, 145), kBlack);
    EXPECT_EQ(Pixel(165, 145), kGreen);
    EXPECT_EQ(Pixel(176, 145), kGreen);
    EXPECT_EQ(Pixel(177, 145), kBlue);
    EXPECT_EQ(Pixel(189, 145), kBlue);
    EXPECT_EQ(Pixel(190, 145), kGrey);
    EXPECT_EQ(Pixel(119, 145), kGrey);
    EXPECT_EQ(Pixel(189, 149), kBlack);

    // 1000 / 10 = 100, plus 18 and 10, puts the left edge of the box at 128.
    EXPECT_EQ(Pixel(127, 105), kGrey);
    EXPECT_EQ(Pixel(128, 105), kYellow);
    // The reload gauge starts 45 pixels into the box, as in the near row, where 165 - 120 = 45.
    EXPECT_EQ(Pixel(128 + 45, 105), kGreen);

    EXPECT_EQ(CountOf(kRed, 0, 50, 320, 70) + CountOf(kYellow, 0, 50, 320, 70), 0);
}

TEST_F(BattlePictureTest, FlashesAndDestructionsBlendTheSprites)
{
    PutEnemy(0, 0, 1000, DIR_RIGHT);  // drawn at (100, 110), 24 x 40
    // Drawn first without any animation, to find a pixel of each sprite and its full colour for
    // the blends below.
    Draw(10);
    int ex, ey;
    uint32_t enemy;
    ASSERT_TRUE(FindSpritePixel(100, 110, 124, 150, &ex, &ey, &enemy));
    int tx, ty;
    uint32_t tank;
    ASSERT_TRUE(FindSpritePixel(147, 176, 173, 216, &tx, &ty, &tank));

    struct Case {
        int anim;
        int enemyAlpha, tankAlpha;
    };
    // Flashes hide the sprite for five frames and show it for five. From 256 on the enemy's alpha
    // is 255 - 8 x (anim - 256), so 287 gives 7, and the tank has half of it, rounded down: 127,
    // 123, 3.
    const Case cases[] = {
        {0, 0, 0}, {4, 0, 0}, {5, 255, 255}, {9, 255, 255}, {256, 255, 127}, {257, 247, 123}, {287, 7, 3},
    };
    for (const Case& c : cases) {
        EnemySlots[0].Anim = c.anim;
        PlayerAnim = c.anim;
        Draw(10);
        SCOPED_TRACE(testing::Message() << "anim " << c.anim);
        EXPECT_TRUE(Near(Pixel(ex, ey), Blend(enemy, kGrey, c.enemyAlpha), 3))
            << std::hex << Pixel(ex, ey) << " for " << Blend(enemy, kGrey, c.enemyAlpha);
        EXPECT_TRUE(Near(Pixel(tx, ty), Blend(tank, kGrey, c.tankAlpha), 3))
            << std::hex << Pixel(tx, ty) << " for " << Blend(tank, kGrey, c.tankAlpha);
    }

    // With no animation running, only PlayerVisible can keep the tank off the picture.
    PlayerAnim = ANIM_NONE;
    PlayerVisible = 0;
    Draw(10);
    EXPECT_EQ(CountOf(kGrey, 147, 176, 173, 216), 26 * 40);
}

TEST_F(BattlePictureTest, TheFarRowIsStretchedToHalfSize)
{
    PutEnemy(ROW_FAR_GROUND, 0, 1000, DIR_RIGHT);  // 24 wide: 12 x 20 at (100, 50)
    Draw(10);
    // The strips above and to the right stay grey only if the sprite is really shrunk; at full
    // size its 24 columns would reach x 123.
    EXPECT_EQ(CountOf(kGrey, 100, 30, 124, 50), 24 * 20);
    EXPECT_EQ(CountOf(kGrey, 112, 50, 124, 70), 12 * 20);
    EXPECT_LT(CountOf(kGrey, 100, 50, 112, 70), 12 * 20);
}

TEST_F(BattlePictureTest, TheMiddleRowIsStretchedToThreeQuarters)
{
    PutEnemy(ROW_MIDDLE_GROUND, 0, 1000, DIR_RIGHT);  // 18 x 30 at (100, 80)
    Draw(10);
    // Nothing may be drawn above y 80 or right of x 117, and the last check makes sure that
    // something is drawn between.
    EXPECT_EQ(CountOf(kGrey, 100, 70, 124, 80), 24 * 10);
    EXPECT_EQ(CountOf(kGrey, 118, 80, 124, 110), 6 * 30);
    EXPECT_LT(CountOf(kGrey, 100, 80, 118, 110), 18 * 30);
}

}  // namespace
}  // namespace battle_test
