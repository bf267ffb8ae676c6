// What a frame sees when: the virtual clock, the key and event script, the
// frame hook, the captures and the pretend audio device.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/library/event_log.h"
#include "platform/library/forced_failures.h"
#include "platform/platform.h"

namespace {

// These tests script virtual time and frame-numbered events first, then drive them through the
// platform calls and compare exact values. A GetKeyStateTable call ends the current frame, so
// ReadKeys both samples the keys and moves the script on, while pumps may come twice in a frame or
// not at all. The headless state outlives a test object, which is why the fixture resets it before
// and after. The audio tests let the same clock pull samples out of a mixer callback.
constexpr int kZ = 0x2C;
constexpr int kEsc = 0x01;

// Each call is one frame step, so a test that needs two keys of the same frame must keep the
// returned array.
std::array<char, 256> ReadKeys() {
    std::array<char, 256> keys{};
    GetKeyStateTable(keys.data());
    return keys;
}

class HeadlessScript : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
};

TEST_F(HeadlessScript, ClockMovesOnlyBySleepPumpAndFrameWork) {
    EXPECT_EQ(GetNowMilliseconds(0), 0);
    Sleep(13);
    EXPECT_EQ(GetNowMilliseconds(0), 13);
    EXPECT_EQ(headless::TotalSleptMs(), 13);

    // A pump costs 1 ms after Reset, so 13 becomes 14; at a cost of 3 the next one gives 17.
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_EQ(GetNowMilliseconds(0), 14);
    headless::SetPumpCostMs(3);
    PumpWindowMessages();
    EXPECT_EQ(GetNowMilliseconds(0), 17);
    EXPECT_EQ(headless::PumpCount(), 2);

    headless::SetFrameWorkMs(7);
    ReadKeys();
    EXPECT_EQ(GetNowMilliseconds(0), 24);
    EXPECT_EQ(headless::FrameNumber(), 1);

    // Drawing, looking at characters and clearing them cost nothing.
    GetCharInput(0);
    ClearCharInput();
    EXPECT_EQ(GetNowMilliseconds(0), 24);
    EXPECT_EQ(headless::PumpCount(), 2);
}

TEST_F(HeadlessScript, ClockWrapsAt32Bits) {
    // Two milliseconds before the wrap: the value reads as -2 through the signed result, and 5
    // more pass zero and end at 3.
    headless::SetNowMs(0xFFFFFFFEu);
    EXPECT_EQ(GetNowMilliseconds(0), -2);
    Sleep(5);
    EXPECT_EQ(GetNowMilliseconds(0), 3);
    // A difference taken across the wrap, as the frame step takes it.
    EXPECT_EQ(static_cast<int>(3u - 0xFFFFFFFEu), 5);
}

TEST_F(HeadlessScript, KeysChangeAtTheKeyReadThatEndsTheirFrame) {
    headless::PressKey(2, kZ);
    headless::ReleaseKey(4, kZ);
    std::vector<int> zByRead;
    for (int i = 0; i < 6; ++i) {
        PumpWindowMessages();  // the pump does not move the keys
        zByRead.push_back(ReadKeys()[kZ]);
    }
    // Read i answers for frame i: the press for frame 2 shows in reads 2 and 3, the release for
    // frame 4 in read 4.
    EXPECT_EQ(zByRead, (std::vector<int>{0, 0, 1, 1, 0, 0}));
}

TEST_F(HeadlessScript, CharactersArriveAtTheFirstPumpOfTheirFrame) {
    headless::TypeChar(1, 'a');
    PumpWindowMessages();
    EXPECT_EQ(GetCharInput(0), 0) << "frame 0 must not see frame 1's character";
    ReadKeys();
    EXPECT_EQ(GetCharInput(0), 0) << "not before frame 1 processes messages";
    PumpWindowMessages();
    // The argument 1 takes the character out of the queue, so the second call finds nothing.
    EXPECT_EQ(GetCharInput(1), 'a');
    EXPECT_EQ(GetCharInput(1), 0);
}

TEST_F(HeadlessScript, CharactersOfAFrameWithoutPumpArriveAtItsKeyRead) {
    headless::TypeChar(0, 13);
    headless::TypeChar(0, 0x1C);
    // No pump ran in frame 0, so the key read has to deliver what is due, in the order typed.
    ReadKeys();
    EXPECT_EQ(GetCharInput(1), 13);
    EXPECT_EQ(GetCharInput(1), 0x1C);
}

TEST_F(HeadlessScript, CloseTakesEffectFromItsFrameOn) {
    headless::CloseWindowAt(2);
    std::vector<int> pumps;
    for (int frame = 0; frame < 4; ++frame) {
        pumps.push_back(PumpWindowMessages());
        pumps.push_back(PumpWindowMessages());
        ReadKeys();
    }
    // Two entries per frame: the close for frame 2 turns entry 4 to -1, and the answer stays
    // rather than being given once.
    EXPECT_EQ(pumps, (std::vector<int>{0, 0, 0, 0, -1, -1, -1, -1}));
}

TEST_F(HeadlessScript, ClearCharInputProcessesTheFrameEventsFirst) {
    headless::TypeChar(0, 'x');
    headless::CloseWindowAt(0);
    // Both events are due but no pump has delivered them. The clear must bring them in first, then
    // drop only the character; the close has to survive it.
    ClearCharInput();
    EXPECT_EQ(GetCharInput(0), 0) << "the pending character is discarded too";
    EXPECT_EQ(PumpWindowMessages(), -1);
}

TEST_F(HeadlessScript, InactiveSpanStallsTheFirstPumpOfItsFrame) {
    headless::InactiveAt(1, 1500);
    PumpWindowMessages();
    ReadKeys();
    EXPECT_EQ(headless::NowMs(), 1u);
    PumpWindowMessages();
    // 1 ms from frame 0, 1500 of inactivity and 1 for this pump make 1502. The next pump adds only
    // its own 1, so the span is charged once.
    EXPECT_EQ(headless::NowMs(), 1502u);
    PumpWindowMessages();
    EXPECT_EQ(headless::NowMs(), 1503u);
}

TEST_F(HeadlessScript, FrameHookScriptsItsOwnFrame) {
    std::vector<int> seen;
    headless::SetFrameHook([&](int frame) {
        seen.push_back(frame);
        // A press scripted from inside the hook is still in time for the read that ends that same
        // frame.
        if (frame == 1) headless::PressKey(frame, kEsc);
    });
    EXPECT_EQ(ReadKeys()[kEsc], 0);
    EXPECT_EQ(ReadKeys()[kEsc], 1);
    // The hook refers to the local vector, so it must go before the test returns. That seen holds
    // no 2 also shows that the second read did not yet run it for frame 2.
    headless::SetFrameHook(nullptr);
    ReadKeys();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST_F(HeadlessScript, PresentsAreCapturedWithTheirFrame) {
    // Rows of 3 pixels, 4 apart in memory.
    std::vector<uint32_t> rows = {0x112233, 0x445566, 0x778899, 0xDEAD, 0xAABBCC, 0xDDEEFF, 0x010203, 0xBEEF};
    EXPECT_EQ(headless::LastPresentFrame(), -1);
    ReadKeys();
    ReadKeys();
    headless::KeepAllPresents(true);
    // The pitch is in bytes: 16 is four 4-byte pixels, of which 3 are shown, so 0xDEAD and 0xBEEF
    // are padding. The second call starts at the second row.
    kel::backend::Present(rows.data(), 3, 2, 16);
    kel::backend::Present(rows.data() + 4, 3, 1, 16);

    EXPECT_EQ(headless::PresentCount(), 2);
    EXPECT_EQ(headless::LastPresentFrame(), 2);
    ASSERT_EQ(headless::AllPresents().size(), 2u);
    const headless::Picture& first = headless::AllPresents()[0];
    EXPECT_EQ(first.width, 3);
    EXPECT_EQ(first.height, 2);
    EXPECT_EQ(first.At(2, 0), 0x778899u);
    EXPECT_EQ(first.At(0, 1), 0xAABBCCu);
    EXPECT_EQ(headless::LastPresented().At(1, 0), 0xDDEEFFu);
}

TEST_F(HeadlessScript, LogKeepsEventsWithTheirFrame) {
    kel::eventlog::Record("sound", "dat/se01.ogg");
    ReadKeys();
    kel::eventlog::Record("music-stop", "");
    ASSERT_EQ(headless::Log().size(), 2u);
    EXPECT_EQ(headless::Log()[0].frame, 0);
    EXPECT_EQ(headless::Log()[1].frame, 1);
    auto stops = headless::LogOf("music-stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].frame, 1);
}

TEST_F(HeadlessScript, LocalTimeRunsOnVirtualTimeFromAFixedDate) {
    LocalDateTime t{};
    GetLocalDateTime(&t);
    EXPECT_EQ(t.Year, 2000);
    EXPECT_EQ(t.Month, 1);
    EXPECT_EQ(t.Day, 1);
    EXPECT_EQ(t.Second, 0);
    Sleep(999);
    GetLocalDateTime(&t);
    EXPECT_EQ(t.Second, 0);
    Sleep(1);
    GetLocalDateTime(&t);
    EXPECT_EQ(t.Second, 1);
    headless::SetNowMs(0xFFFFFF00u);  // the millisecond clock only
    GetLocalDateTime(&t);
    EXPECT_EQ(t.Second, 1);
    // Setting the clock left the calendar at 1 second; 61 more make 62, read as minute 1, second
    // 2.
    Sleep(61 * 1000);
    GetLocalDateTime(&t);
    EXPECT_EQ(t.Minute, 1);
    EXPECT_EQ(t.Second, 2);
}

TEST_F(HeadlessScript, FailuresAndSeedAreForgottenByReset) {
    headless::FailOperation("SetScreenMode");
    headless::SetRandomSeed(77);
    EXPECT_TRUE(kel::library::FailureForced("SetScreenMode"));
    EXPECT_FALSE(kel::library::FailureForced("InitLibrary"));
    EXPECT_EQ(kel::backend::InitialRandomSeed(), 77u);
    headless::Reset();
    EXPECT_FALSE(kel::library::FailureForced("SetScreenMode"));
    EXPECT_EQ(kel::backend::InitialRandomSeed(), 1u);
}

// ---- the pretend audio device ----------------------------------------------

int g_mixedFrames = 0;
// The left sample carries the running frame number and the right a fixed -1, so a captured sample
// tells its place and swapped channels would show.
void CountingMixer(int16_t* frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames[2 * i] = static_cast<int16_t>(g_mixedFrames + i);
        frames[2 * i + 1] = -1;
    }
    g_mixedFrames += count;
}

TEST_F(HeadlessScript, NoAudioDeviceByDefault) {
    std::string why;
    EXPECT_FALSE(kel::backend::OpenAudio(44100, CountingMixer, &why));
    EXPECT_FALSE(why.empty());
}

TEST_F(HeadlessScript, MixerRunsForTheVirtualTimeWithTheFractionCarried) {
    g_mixedFrames = 0;
    headless::SetAudioDevice(true, 1);
    std::string why;
    ASSERT_TRUE(kel::backend::OpenAudio(44100, CountingMixer, &why)) << why;
    for (int i = 0; i < 10; ++i) Sleep(1);  // 44.1 frames each
    // Cutting each step to 44 frames would give 440; carrying the tenths gives 441. The pump's
    // millisecond makes 485.1 in all, so 44 more whole frames.
    EXPECT_EQ(g_mixedFrames, 441);
    PumpWindowMessages();
    EXPECT_EQ(g_mixedFrames, 441 + 44);
    const auto& audio = headless::CapturedAudio();
    ASSERT_EQ(audio.size(), 2u * 485);
    // Samples are interleaved, two per frame, so frame 300 sits at 600 and 601.
    EXPECT_EQ(audio[2 * 300], 300);
    EXPECT_EQ(audio[2 * 300 + 1], -1);

    // Past the kept second the mixer still runs, its samples are dropped.
    Sleep(3000);
    EXPECT_EQ(g_mixedFrames, 441 + 44 + 132300);
    EXPECT_EQ(headless::CapturedAudio().size(), 2u * 44100);

    kel::backend::CloseAudio();
    // Time still moves after the close, but it must no longer call the mixer.
    Sleep(100);
    EXPECT_EQ(g_mixedFrames, 441 + 44 + 132300);
}

}  // namespace
