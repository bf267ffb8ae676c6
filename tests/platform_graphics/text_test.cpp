// Shift-JIS strings in the M+ bitmap fonts: widths as the layouts count
// them, the text's top, colour and brightness, faces and missing fonts.
#include <cstdarg>
#include <string>

#include "platform/text/mplus_fonts.h"
#include "tests/platform_graphics/graphics_fixture.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// A full-width box, inked over most of its cell.
constexpr const char kMarker[] = "■";

class Text : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
        SetDefaultFontFace("ＭＳ ゴシック", CHARSET_SHIFTJIS);
        SetDefaultFontSize(12);
    }
    void TearDown() override {
        kel::text::SetMplusDirectory("/usr/share/fonts/X11/misc");
        GraphicsTest::TearDown();
    }

    static void Clear() { DrawBox(0, 0, 320, 240, 0, 1); }

    // The columns of [x0, x1) with ink between rows y0 and y1 (exclusive).
    static std::string InkRows(int x0, int x1, int y0, int y1) {
        std::string rows;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) rows += Back(x, y) != 0 ? '#' : '.';
            rows += '\n';
        }
        return rows;
    }

    static int RightmostInk(int y0, int y1) {
        int rightmost = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 320; ++x)
                if (Back(x, y) != 0 && x > rightmost) rightmost = x;
        return rightmost;
    }
};

TEST_F(Text, EachByteAdvancesHalfTheSize) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"ascii", "Tank 7"},
        {"full width", "戦車ＡＢ"},
        {"mixed", "主砲 SCORE 特殊"},
        {"half-width katakana", "ｶﾀｶﾅ"},
        {"a full-width code without a glyph", "\xF0\x40"},
        {"a control byte",
         "A\x01"
         "B"},
    };
    for (int size : {12, 10}) {
        SetDefaultFontSize(size);
        const int half = size / 2;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at size " << size);
            const int end = half * static_cast<int>(c.text.size());
            Clear();
            ASSERT_EQ(DrawString(0, 50, c.text.c_str(), kWhite, 0), 0);
            EXPECT_LT(RightmostInk(50, 64), end);
            // A marker after the text stands exactly where one drawn alone
            // at 6 (or 5) pixels per byte stands.
            DrawString(0, 100, (c.text + kMarker).c_str(), kWhite, 0);
            DrawString(end, 150, kMarker, kWhite, 0);
            std::string after = InkRows(end, end + size, 100, 114);
            EXPECT_EQ(after, InkRows(end, end + size, 150, 164));
            EXPECT_NE(after.find('#'), std::string::npos);
        }
    }
}

TEST_F(Text, ALeadByteAtTheEndIsACharacterOfItsOwn) {
    Clear();
    ASSERT_EQ(DrawString(0, 0, "AB\x82", kWhite, 0), 0);
    DrawString(0, 20, "AB", kWhite, 0);
    EXPECT_EQ(InkRows(0, 40, 0, 13), InkRows(0, 40, 20, 33));
}

TEST_F(Text, TheTopOfTheTextIsAtY) {
    Clear();
    DrawString(10, 100, "Ag|■", kWhite, 0);
    EXPECT_EQ(RightmostInk(0, 100), -1);
    EXPECT_EQ(RightmostInk(113, 240), -1);
    EXPECT_NE(RightmostInk(100, 103), -1);  // the box and the bar reach the top rows
    EXPECT_NE(RightmostInk(110, 113), -1);  // g's tail the bottom ones
    SetDefaultFontSize(10);
    Clear();
    DrawString(10, 100, "Ag|■", kWhite, 0);
    EXPECT_EQ(RightmostInk(0, 100), -1);
    EXPECT_EQ(RightmostInk(111, 240), -1);
}

TEST_F(Text, SizeChangesTakeEffectAtTheNextDraw) {
    Clear();
    DrawString(0, 0, "MMMM", kWhite, 0);
    SetDefaultFontSize(10);
    DrawString(0, 20, "MMMM", kWhite, 0);
    EXPECT_GE(RightmostInk(0, 13), 20);
    EXPECT_LT(RightmostInk(20, 31), 20);
}

TEST_F(Text, ColourTimesBrightnessWithBlending) {
    Clear();
    DrawString(0, 0, kMarker, GetColorValue(255, 128, 0), 0);
    SetDrawBrightness(128, 255, 255);
    DrawString(20, 0, kMarker, kWhite, 0);
    SetDrawBrightness(255, 255, 255);
    SetDrawBlendMode(BLEND_ALPHA, 0);
    DrawString(40, 0, kMarker, kWhite, 0);
    SetDrawBlendMode(BLEND_ALPHA, 128);
    DrawString(60, 0, kMarker, kWhite, 0);
    SetDrawBlendMode(BLEND_NONE, 255);

    // The centre of the box is inked in every one of them.
    EXPECT_EQ(Back(6, 6), 0xFF8000u);
    EXPECT_TRUE(Near(Back(26, 6), 0x80FFFF, 1)) << std::hex << Back(26, 6);
    EXPECT_GE(RightmostInk(0, 13), 60);
    EXPECT_EQ(InkRows(40, 52, 0, 13).find('#'), std::string::npos);
    EXPECT_TRUE(Near(Back(66, 6), 0x808080, 1)) << std::hex << Back(66, 6);
    // Ink and nothing else: no background box behind the glyphs.
    EXPECT_EQ(Back(0, 12), 0u);
}

TEST_F(Text, FormattedTextIsDrawnLikeAString) {
    Clear();
    ASSERT_EQ(DrawFormatString(0, 0, kWhite, "HP:%3d %s", 7, "戦車"), 0);
    DrawString(0, 20, "HP:  7 戦車", kWhite, 0);
    EXPECT_EQ(InkRows(0, 160, 0, 13), InkRows(0, 160, 20, 33));

    // Far more than the buffer holds: cut, never overrun.
    std::string longText(5000, 'x');
    EXPECT_EQ(DrawFormatString(0, 40, kWhite, "%s", longText.c_str()), 0);
    std::string longJapanese;
    for (int i = 0; i < 1000; ++i) longJapanese += "戦";
    EXPECT_EQ(DrawFormatString(0, 60, kWhite, "a%s", longJapanese.c_str()), 0);
}

TEST_F(Text, FontFacesAndHandles) {
    EXPECT_NE(CreateFontToHandle("ＭＳ ゴシック", 12, 0, FONTTYPE_NORMAL, CHARSET_SHIFTJIS, -1, -1), -1);
    EXPECT_NE(CreateFontToHandle("", 12, 0, FONTTYPE_NORMAL, CHARSET_SHIFTJIS, -1, -1), -1);
    EXPECT_EQ(CreateFontToHandle("Arial", 12, 0, FONTTYPE_NORMAL, CHARSET_SHIFTJIS, -1, -1), -1);
    int font = CreateFontToHandle(nullptr, 12, 0, FONTTYPE_NORMAL, CHARSET_SHIFTJIS, -1, -1);
    ASSERT_NE(font, -1);

    Clear();
    ASSERT_EQ(DrawStringToHandle(0, 0, "12.3/45%", kWhite, font, 0, 0), 0);
    SetDefaultFontSize(10);  // the handle's font keeps its own size
    DrawStringToHandle(0, 20, "12.3/45%", kWhite, font, 0, 0);
    SetDefaultFontSize(12);
    DrawString(0, 40, "12.3/45%", kWhite, 0);
    EXPECT_EQ(InkRows(0, 60, 0, 13), InkRows(0, 60, 40, 53));
    EXPECT_EQ(InkRows(0, 60, 20, 33), InkRows(0, 60, 40, 53));
    EXPECT_EQ(DrawStringToHandle(0, 0, "x", kWhite, font + 1000, 0, 0), -1);

    // Thickness does not change the plain font.
    SetDefaultFontThickness(9);
    DrawString(0, 60, "12.3/45%", kWhite, 0);
    EXPECT_EQ(InkRows(0, 60, 60, 73), InkRows(0, 60, 40, 53));

    // Another face draws nothing.
    SetDefaultFontFace("Arial", CHARSET_DEFAULT);
    EXPECT_EQ(DrawString(0, 100, "x", kWhite, 0), -1);
    EXPECT_EQ(RightmostInk(100, 113), -1);
}

TEST_F(Text, MissingFontFilesAreLoggedOnce) {
    kel::text::SetMplusDirectory((dir_ / "no-fonts").string());
    EXPECT_EQ(CreateFontToHandle(nullptr, 12, 0, FONTTYPE_NORMAL, CHARSET_SHIFTJIS, -1, -1), -1);
    EXPECT_EQ(DrawString(0, 0, "x", kWhite, 0), -1);
    EXPECT_EQ(DrawFormatString(0, 0, kWhite, "%d", 1), -1);
    std::string log = AppLog();
    size_t first = log.find("Text cannot be drawn");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("Text cannot be drawn", first + 1), std::string::npos);
}

}  // namespace
