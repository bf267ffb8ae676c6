// The text-line printers: where the characters of a typed line stand, how
// many frames a line takes, and how the line number moves on.
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "screens/text_lines.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/pixels.h"
#include "tests/support/work_folder.h"

namespace {

using testsupport::WorkFolder;

// Each test gets its own WorkFolder, and its data is linked before the test body calls RunScreen.
class TextLines : public ::testing::Test {
protected:
    void SetUp() override { dir_.LinkData(); }
    WorkFolder dir_;
};

// Five full-width characters, a half-width one and a full-width one.
const char* const Mixed = "あいうえおAか";

TEST_F(TextLines, TypedCharactersStandWhereThePrintedLineDrawsThem)
{
    headless::ChildResult result = testsupport::RunScreen([] {
        SetTextLine(1);
        // The line number is set before each printer runs, so the typed and the printed copy land
        // on separate rows and can be compared afterwards.
        TypeLine(Mixed, 1);
        SetTextLine(4);
        PrintLine(Mixed);
        // Line 1 lies at y 18, line 4 at y 66, both 12 pixels high from x 0.
        bool same =
            testsupport::Pixels(SCREEN_BACK, 0, 18, 320, 30) == testsupport::Pixels(SCREEN_BACK, 0, 66, 320, 78);
        // Two blank rows would also compare equal, so this looks for white where the last two
        // characters belong. Five full-width characters of 12 pixels end at x 60, the half-width A
        // fills 60 to 66, and the last character 66 to 78.
        bool inked =
            testsupport::HasColour(60, 18, 66, 30, 0xFFFFFF) && testsupport::HasColour(66, 18, 78, 30, 0xFFFFFF);
        testsupport::Probe(std::string(same ? "same" : "different") + (inked ? " inked" : " blank"));
        return TextLine;
    });
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(testsupport::ProbesOf(result, ""), std::vector<std::string>{"same inked"});
}

TEST_F(TextLines, ATypedLineTakesItsDelayForEveryCharacter)
{
    struct Case {
        const char* name;
        const char* text;
        int delay;
        // Expected frames are characters times delay, counted by character and not by byte: Mixed
        // has 7, so a delay of 3 gives 21. A zero or negative delay takes no frames.
        int frames;
    };
    const Case cases[] = {
        {"mixed widths", Mixed, 3, 7 * 3},
        {"empty text", "", 5, 0},
        {"no delay", Mixed, 0, 0},
        {"negative delay", Mixed, -4, 0},
        {"lead byte before the end", "a\x82", 2, 2 * 2},
        {"half-width katakana", "\xB1\xB2\xB3", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* text = c.text;
        int delay = c.delay;
        headless::ChildResult result = testsupport::RunScreen([text, delay] {
            SetTextLine(7);
            TypeLine(text, delay);
            return TextLine;
        });
        // The line moves on by exactly one, from 7 to 8, even when the text is empty or no frame
        // passes.
        EXPECT_EQ(result.exitCode, 8);
        EXPECT_EQ(result.frames, c.frames);
    }
}

TEST_F(TextLines, AnEmptyPrintedLineIsABlankLine)
{
    headless::ChildResult result = testsupport::RunScreen([] {
        SetTextLine(2);
        PrintLine("");
        PrintLine("");
        testsupport::Probe(testsupport::HasColour(0, 0, 320, 240, 0xFFFFFF) ? "inked" : "blank");
        return TextLine;
    });
    // Each empty PrintLine still advances the line, 2 to 3 to 4, without drawing white or taking a
    // frame.
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_EQ(result.frames, 0);
    EXPECT_EQ(testsupport::ProbesOf(result, ""), std::vector<std::string>{"blank"});
}

}  // namespace
