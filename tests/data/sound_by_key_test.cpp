// Music and effects by key: which file a key plays, keys that no entry
// holds, and one voice per effect.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/sound_by_key.h"
#include "tests/data/data_fixture.h"

namespace {

std::vector<std::string> Details(const std::string& kind)
{
    std::vector<std::string> details;
    for (const headless::Event& event : headless::LogOf(kind)) {
        details.push_back(event.detail);
    }
    return details;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class ByKey : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ASSERT_EQ(LoadAssets(), 0);
    }
};

TEST_F(ByKey, MusicKeyPlaysItsFileWithThePlayType)
{
    PlayMusicByKey(0x11, PLAY_LOOP);
    PlayMusicByKey(0x100 + 0x02, PLAY_LOOP);  // only the low byte counts
    std::vector<std::string> started = Details("music-start");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(EndsWith(started[0], "11brown.dat|3")) << started[0];
    EXPECT_TRUE(EndsWith(started[1], "02silenc.dat|3")) << started[1];
}

TEST_F(ByKey, UnknownMusicKeyLeavesTheMusicPlaying)
{
    PlayMusicByKey(0x21, PLAY_LOOP);
    size_t events = headless::Log().size();
    for (int key : {0x05, 0x15, 0x24, 0xFF}) {
        PlayMusicByKey(key, PLAY_LOOP);
    }
    EXPECT_EQ(headless::Log().size(), events);
    EXPECT_EQ(Details("music-stop").size(), 0u);
}

TEST_F(ByKey, EffectsPlayInTheOrderAsked)
{
    PlaySoundByKey(0x15);
    PlaySoundByKey(0x99);  // no entry: nothing
    PlaySoundByKey(0x200 + 0x07);
    PlaySoundByKey(0x15);
    std::vector<std::string> played = Details("sound");
    ASSERT_EQ(played.size(), 3u);
    EXPECT_TRUE(EndsWith(played[0], "SE15sht3.dat")) << played[0];
    EXPECT_TRUE(EndsWith(played[1], "SE07dest.dat")) << played[1];
    EXPECT_TRUE(EndsWith(played[2], "SE15sht3.dat")) << played[2];
}

int Peak(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// Each effect has one voice: played again while it sounds it starts over
// instead of doubling; two different effects sound together.
TEST_F(ByKey, AnEffectRestartsWhileAnotherOverlaps)
{
    // The device opens with the library.
    EndLibrary();
    headless::SetAudioDevice(true, 5);
    ASSERT_EQ(InitLibrary(), 0);
    ForgetHandles();
    ASSERT_EQ(LoadAssets(), 0);

    PlaySoundByKey(0x11);
    Sleep(300);
    int single = Peak(headless::CapturedAudio());
    ASSERT_GT(single, 0);

    PlaySoundByKey(0x11);
    Sleep(40);
    PlaySoundByKey(0x11);
    Sleep(300);
    EXPECT_LE(Peak(headless::CapturedAudio()), single + single / 10);

    PlaySoundByKey(0x11);
    PlaySoundByKey(0x12);
    Sleep(300);
    EXPECT_GE(Peak(headless::CapturedAudio()), single + single / 2);
}

}  // namespace
