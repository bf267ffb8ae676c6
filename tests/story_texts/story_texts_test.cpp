// The story texts must fit the screens that print them: the briefing prints
// its lines from x 0 at 6 pixels per byte between the stage title and the
// target line, and the endings type theirs cell by cell in 12-pixel cells.
// The texts are checked as the Shift-JIS bytes the game draws, decoded with
// iconv so that a stray byte or a character outside Shift-JIS shows up.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "screens/story_texts.h"

namespace {

constexpr char32_t kIdeographicSpace = U'\u3000';
// 53 bytes take 318 pixels. Full-width characters fill 52 of them with 26 characters; a 27th makes
// 54 bytes, which is the one-byte overrun allowed for hanging punctuation.
constexpr int kLineBytes = 53;

struct Character {
    char32_t code;
    int bytes;  // 1 or 2 in Shift-JIS
};

// Decodes one Shift-JIS (CP932) line character by character; false when a
// byte sequence is not a character of the code page.
bool Decode(const char* text, std::vector<Character>* out) {
    out->clear();
    // Naming the byte order keeps iconv from writing a byte order mark ahead of the character. The
    // four bytes are then read directly as a char32_t, which needs a little-endian machine.
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == (iconv_t)-1) return false;
    const size_t length = std::strlen(text);
    size_t i = 0;
    bool ok = true;
    while (i < length && ok) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // These are the Shift-JIS lead byte ranges. Bytes between them, 0xA0 to 0xDF, stand alone,
        // as half-width katakana do, and count as one byte.
        const bool twoBytes = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        const size_t size = twoBytes ? 2 : 1;
        // A lead byte at the very end of the text has no second byte; without this check the
        // terminating zero would be taken for it.
        if (i + size > length) {
            ok = false;
            break;
        }
        char in[2] = {text[i], size == 2 ? text[i + 1] : '\0'};
        char* inPtr = in;
        size_t inLeft = size;
        char32_t code = 0;
        char* outPtr = reinterpret_cast<char*>(&code);
        size_t outLeft = sizeof code;
        // One character must fill the whole four-byte output. A conversion that reports success
        // but writes nothing is refused as well.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || outLeft != 0) {
            ok = false;
            break;
        }
        out->push_back({code, static_cast<int>(size)});
        i += size;
    }
    iconv_close(cd);
    return ok;
}

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. After a
// failure the caller gets the characters decoded up to the bad byte, so callers that index the
// result check its size first.
std::vector<Character> MustDecode(const char* text) {
    std::vector<Character> chars;
    EXPECT_TRUE(Decode(text, &chars)) << "not Shift-JIS: " << text;
    return chars;
}

int ByteWidth(const std::vector<Character>& chars) {
    int bytes = 0;
    for (const Character& c : chars) bytes += c.bytes;
    return bytes;
}

bool IsHangingPunctuation(char32_t c) { return c == U'。' || c == U'、'; }

// A closing bracket or an ellipsis counts as an end too, so a paragraph may close with speech or
// trail off.
bool EndsSentence(char32_t c) { return c == U'。' || c == U'！' || c == U'？' || c == U'」' || c == U'…'; }

// Characters a Japanese line never begins with.
bool MayNotStartLine(char32_t c) {
    static const std::u32string kClosers = U"、。，．」』）！？ー・…ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return kClosers.find(c) != std::u32string::npos;
}

// A line made of nothing but ideographic spaces returns its full length, so the character at the
// returned index exists only if the line is longer than that.
int IndentOf(const std::vector<Character>& chars) {
    int n = 0;
    while (n < static_cast<int>(chars.size()) && chars[n].code == kIdeographicSpace) ++n;
    return n;
}

// A line inside a paragraph was broken at the fixed width: the next line's
// first character would not have fitted, nor hung at the end.
bool IsFullLine(const std::vector<Character>& line, const Character& next) {
    // With 26 full-width characters, 52 bytes, a following kanji would reach 54 and the line is
    // full. If the next character is 。 it could have hung at 54, so the break came too early. With
    // 25 characters the sum is 52 and the line still had room.
    const int bytes = ByteWidth(line) + next.bytes;
    if (bytes <= kLineBytes) return false;
    return !(IsHangingPunctuation(next.code) && bytes == kLineBytes + 1);
}

std::u32string Codes(const std::vector<Character>& chars) {
    std::u32string s;
    for (const Character& c : chars) s += c.code;
    return s;
}

// ---- briefings ---------------------------------------------------------------

TEST(BriefingStories, LineCountsFillTheTextLinesOfTheBriefing) {
    const int expected[13] = {7, 7, 9, 9, 8, 8, 8, 9, 9, 8, 9, 9, 9};
    int total = 0;
    for (int stage = 0; stage < 13; ++stage) {
        const BriefingStory& story = BriefingStories[stage];
        EXPECT_EQ(story.LineCount, expected[stage]) << "stage index " << stage;
        // Runs over all the slots, not just the used ones, so that those past LineCount are proved
        // null.
        for (int i = 0; i < BRIEFING_LINES_MAX; ++i) {
            if (i < story.LineCount) {
                EXPECT_NE(story.Lines[i], nullptr) << "stage index " << stage << " line " << i;
            } else {
                EXPECT_EQ(story.Lines[i], nullptr) << "stage index " << stage << " line " << i;
            }
        }
        total += story.LineCount;
    }
    // The sum of the expected counts above; a change to one of them has to change this number too.
    EXPECT_EQ(total, 109);
    // From text line 2, the longest story ends on text line 10, above the
    // empty text line 11 and the target line.
    for (const BriefingStory& story : BriefingStories) EXPECT_LE(2 + story.LineCount - 1, 10);
}

TEST(BriefingStories, OnlyTheSeventhLineOfStageTwelveIsEmpty) {
    for (int stage = 0; stage < 13; ++stage) {
        const BriefingStory& story = BriefingStories[stage];
        for (int i = 0; i < story.LineCount && story.Lines[i]; ++i) {
            const bool empty = story.Lines[i][0] == '\0';
            EXPECT_EQ(empty, stage == 11 && i == 6) << "stage index " << stage << " line " << i;
        }
    }
}

TEST(BriefingStories, LinesFitThePictureWidth) {
    for (int stage = 0; stage < 13; ++stage) {
        const BriefingStory& story = BriefingStories[stage];
        for (int i = 0; i < story.LineCount && story.Lines[i]; ++i) {
            const std::vector<Character> chars = MustDecode(story.Lines[i]);
            const int bytes = ByteWidth(chars);
            // Decoding stops at the first bad byte, so a sum below strlen means that the tail was
            // lost. The width checks below would then judge a shortened line, hence the ASSERT.
            ASSERT_EQ(bytes, static_cast<int>(std::strlen(story.Lines[i])));
            if (bytes > kLineBytes) {
                EXPECT_EQ(bytes, kLineBytes + 1) << "stage index " << stage << " line " << i;
                EXPECT_TRUE(IsHangingPunctuation(chars.back().code))
                    << "only a closing 。 or 、 may hang past 53 bytes: stage index " << stage << " line " << i;
            }
        }
    }
}

TEST(BriefingStories, ParagraphsAreIndentedAndBrokenAtTheFixedWidth) {
    for (int stage = 0; stage < 13; ++stage) {
        const BriefingStory& story = BriefingStories[stage];
        std::vector<std::vector<Character>> lines;
        // The whole story is decoded first because each line is judged together with the one
        // before it and the one after it.
        for (int i = 0; i < story.LineCount && story.Lines[i]; ++i) lines.push_back(MustDecode(story.Lines[i]));
        ASSERT_EQ(static_cast<int>(lines.size()), story.LineCount);

        int paragraphs = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::vector<Character>& line = lines[i];
            // An empty line separates paragraphs and has no first or last character to look at.
            if (line.empty()) continue;
            // The order of the tests matters: the first keeps i - 1 from wrapping below 0, the
            // second keeps back() off an empty line. The opening line and a line after an empty
            // one count as following a finished sentence.
            const bool previousEnded = i == 0 || lines[i - 1].empty() || EndsSentence(lines[i - 1].back().code);
            const int indent = IndentOf(line);
            EXPECT_LE(indent, 1) << "stage index " << stage << " line " << i;
            if (indent == 1) {
                ++paragraphs;
                EXPECT_TRUE(previousEnded)
                    << "a paragraph begins after a finished sentence: stage index " << stage << " line " << i;
                // Past the indent, line[1] is read next, so a line holding the indent alone must
                // stop the test here.
                ASSERT_GT(line.size(), 1u);
                EXPECT_FALSE(MayNotStartLine(line[1].code)) << "stage index " << stage << " line " << i;
            } else {
                // Without an indent the line continues a paragraph, so it needs a predecessor that
                // is not empty and was filled to the fixed width.
                EXPECT_NE(i, 0u) << "the story opens with an indent: stage index " << stage;
                if (i > 0) {
                    EXPECT_FALSE(lines[i - 1].empty()) << "stage index " << stage << " line " << i;
                }
                EXPECT_FALSE(MayNotStartLine(line[0].code)) << "stage index " << stage << " line " << i;
                // The expectations above do not stop the test, so the same conditions guard the
                // access to the previous line again.
                if (i > 0 && !lines[i - 1].empty()) {
                    EXPECT_TRUE(IsFullLine(lines[i - 1], line[0]))
                        << "line broken early inside a paragraph: stage index " << stage << " line " << i - 1;
                }
            }
            // Looks ahead: the paragraph closes at the end of the story, before an empty line or
            // before an indented one.
            const bool lastOfParagraph = i + 1 == lines.size() || lines[i + 1].empty() || IndentOf(lines[i + 1]) > 0;
            if (lastOfParagraph) {
                EXPECT_TRUE(EndsSentence(line.back().code))
                    << "a paragraph ends with its sentence: stage index " << stage << " line " << i;
            }
        }
        EXPECT_GE(paragraphs, 2) << "stage index " << stage;
        EXPECT_LE(paragraphs, 4) << "stage index " << stage;
    }
}

TEST(BriefingStories, EachStoryLeadsIntoItsOwnStage) {
    for (int stage = 0; stage < 13; ++stage) {
        const BriefingStory& story = BriefingStories[stage];
        std::u32string text;
        // Lines are joined without a separator, so a stage name broken across two lines of a
        // paragraph is still found.
        for (int i = 0; i < story.LineCount && story.Lines[i]; ++i) text += Codes(MustDecode(story.Lines[i]));
        const std::u32string name = Codes(MustDecode(StageTable[stage].Name));
        // Searching for an empty string succeeds at position 0, which would let the next check
        // pass for any text.
        ASSERT_FALSE(name.empty());
        EXPECT_NE(text.find(name), std::u32string::npos) << "stage index " << stage << " never names its stage";
    }
}

// ---- endings -------------------------------------------------------------------

struct EndingShape {
    const char* name;
    const char* const* lines;
    // One entry for each line; the size of this list also sets how many lines the tests visit.
    std::vector<int> characters;  // indent included
    std::vector<int> indents;
};

// Typed in by hand and separate from the texts, so an edit to an ending that changes a line's
// length or indent has to be repeated here.
std::vector<EndingShape> Endings() {
    return {
        {"ending 1", WarEpilogueLines, {19, 26, 14, 26, 23, 26, 27, 23, 24, 16}, {1, 1, 0, 1, 0, 1, 0, 0, 1, 1}},
        {"ending 2", InterludeEndingLines, {25, 14}, {2, 2}},
        {"ending 3",
         FinalEpilogueLines,
         {10, 18, 26, 11, 27, 26, 8, 16, 26, 12, 26},
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1}},
    };
}

TEST(EndingTexts, LinesHaveTheTypedLengthsAndIndents) {
    // In the same order as Endings(), since e walks both together.
    const int declared[3] = {WAR_EPILOGUE_LINES, INTERLUDE_ENDING_LINES, FINAL_EPILOGUE_LINES};
    int e = 0;
    for (const EndingShape& ending : Endings()) {
        ASSERT_EQ(static_cast<int>(ending.characters.size()), declared[e++]) << ending.name;
        for (size_t i = 0; i < ending.characters.size(); ++i) {
            ASSERT_NE(ending.lines[i], nullptr) << ending.name << " line " << i;
            const std::vector<Character> chars = MustDecode(ending.lines[i]);
            EXPECT_EQ(static_cast<int>(chars.size()), ending.characters[i]) << ending.name << " line " << i;
            EXPECT_EQ(IndentOf(chars), ending.indents[i]) << ending.name << " line " << i;
            for (const Character& c : chars) {
                // Each character is typed into a cell of its own, so a one-byte character would
                // leave its cell half filled.
                EXPECT_EQ(c.bytes, 2) << "half-width character in " << ending.name << " line " << i;
            }
            // Skips a line that has nothing after its indent, or that decoding cut short, where
            // the index would lie past the end.
            if (chars.size() > static_cast<size_t>(ending.indents[i])) {
                EXPECT_FALSE(MayNotStartLine(chars[ending.indents[i]].code)) << ending.name << " line " << i;
            }
        }
    }
}

TEST(EndingTexts, ParagraphsEndWithTheirSentencesAndLongLinesHangPunctuation) {
    for (const EndingShape& ending : Endings()) {
        const size_t count = ending.characters.size();
        for (size_t i = 0; i < count; ++i) {
            const std::vector<Character> chars = MustDecode(ending.lines[i]);
            ASSERT_FALSE(chars.empty());
            // The 27th cell runs past the right edge: only punctuation, whose
            // ink sits at the left of its cell, may stand there.
            if (chars.size() == 27) {
                EXPECT_TRUE(IsHangingPunctuation(chars.back().code)) << ending.name << " line " << i;
            }
            EXPECT_LE(chars.size(), 27u) << ending.name << " line " << i;
            // Relies on the typed indents, which the test above compares with the texts. In ending
            // 1 the line at index 1 is followed by indent 0 and goes on, while index 2 is followed
            // by indent 1 and must end its sentence.
            const bool lastOfParagraph = i + 1 == count || ending.indents[i + 1] > 0;
            if (lastOfParagraph) {
                EXPECT_TRUE(EndsSentence(chars.back().code)) << ending.name << " line " << i;
            } else {
                const std::vector<Character> next = MustDecode(ending.lines[i + 1]);
                ASSERT_FALSE(next.empty());
                // The briefing's byte limit serves here too: in full-width text it asks for at
                // least 26 cells before a break inside a paragraph.
                EXPECT_TRUE(IsFullLine(chars, next[0]))
                    << "line broken early inside a paragraph: " << ending.name << " line " << i;
            }
        }
    }
}

}  // namespace
