// The whole campaign from a fresh save, played by a bot through WinMain on
// the headless backend: all 13 stages in order, each lost stage retried,
// the three endings, and the save file that is left.
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/library/event_log.h"
#include "platform/platform.h"
#include "tests/support/campaign_bot.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/save_files.h"
#include "tests/support/work_folder.h"

namespace {

using testsupport::Attempt;

constexpr uint32_t kSeed = 20240611;
constexpr int kAttemptsPerStage = 8;
// Far more frames than 13 stages lost kAttemptsPerStage times could take:
// a run that goes astray ends here.
constexpr int kGuardFrames = 4000000;

std::unique_ptr<testsupport::CampaignPlayer> g_player;

// Runs in the child when the game ends itself, before the child's report
// is made, so the report carries what the player saw.
void ReportPlayer()
{
    if (!g_player) return;
    for (const Attempt& a : g_player->Attempts()) {
        std::ostringstream line;
        line << a.stage << ' ' << a.tank << ' ' << a.won << ' ' << a.timeLeft << ' ' << a.hpLeft << ' ' << a.scoreLeft
             << ' ' << a.startFrame << ' ' << a.endFrame;
        kel::eventlog::Record("probe", "attempt " + line.str());
    }
    if (!g_player->Failure().empty()) kel::eventlog::Record("probe", "failure " + g_player->Failure());
    if (g_player->Finished()) kel::eventlog::Record("probe", "finished");
}

std::vector<Attempt> AttemptsOf(const headless::ChildResult& result)
{
    std::vector<Attempt> attempts;
    for (const std::string& line : testsupport::ProbesOf(result, "attempt ")) {
        std::istringstream in(line);
        Attempt a;
        in >> a.stage >> a.tank >> a.won >> a.timeLeft >> a.hpLeft >> a.scoreLeft >> a.startFrame >> a.endFrame;
        attempts.push_back(a);
    }
    return attempts;
}

// The music started and the sounds of one kind played between two frames.
std::vector<headless::Event> EventsBetween(const headless::ChildResult& result, const std::string& kind, int from,
                                           int to)
{
    std::vector<headless::Event> found;
    for (const headless::Event& event : result.log) {
        if (event.kind == kind && event.frame > from && event.frame <= to) found.push_back(event);
    }
    return found;
}

TEST(Playthrough, FreshSaveThroughAllThirteenStagesAndTheThreeEndings)
{
    testsupport::WorkFolder folder;
    folder.LinkData();
    headless::Reset();
    headless::CloseWindowAt(kGuardFrames);

    auto started = std::chrono::steady_clock::now();
    // The standard window, presenting every 10th frame.
    headless::ChildResult result = testsupport::RunWinMain({3, 3, 0, 0}, [] {
        headless::SetRandomSeed(kSeed);
        g_player = std::make_unique<testsupport::CampaignPlayer>(kAttemptsPerStage);
        headless::SetFrameHook([](int frame) { g_player->OnFrame(frame); });
        atexit(ReportPlayer);
    });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::vector<Attempt> attempts = AttemptsOf(result);
    printf("playthrough: %d frames in %.1f s of real time, %zu battles\n", result.frames, seconds, attempts.size());
    std::map<int, std::vector<const Attempt*>> byStage;
    for (const Attempt& a : attempts) byStage[a.stage].push_back(&a);
    for (auto& [stage, tries] : byStage) {
        printf("  stage %2d:", stage + 1);
        for (const Attempt* a : tries) {
            printf("  tank %d %s (hp %d, time %d, score left %d)", a->tank, a->won ? "won" : "lost", a->hpLeft,
                   a->timeLeft, a->scoreLeft);
        }
        printf("\n");
    }

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(testsupport::ProbesOf(result, "failure "), std::vector<std::string>{});
    ASSERT_EQ(testsupport::ProbesOf(result, "finished").size(), 1u);
    ASSERT_LT(result.frames, kGuardFrames);

    // The stages were won in order, each lost try followed by another of
    // the same stage.
    int expected = 0;
    std::map<int, const Attempt*> wins;
    for (const Attempt& a : attempts) {
        ASSERT_EQ(a.stage, expected) << "a battle out of order";
        if (a.won) {
            EXPECT_GT(a.timeLeft, 0);
            EXPECT_GT(a.hpLeft, 0);
            EXPECT_EQ(a.scoreLeft, 0);
            wins[a.stage] = &a;
            expected++;
        }
    }
    ASSERT_EQ(expected, 13);

    // Ending 1 after the first win of the 10th stage: the map music, then
    // the epilogue, long before the next briefing.
    {
        const Attempt& win = *wins[9];
        auto music = EventsBetween(result, "music-start", win.endFrame, wins[10]->startFrame);
        ASSERT_GE(music.size(), 2u);
        EXPECT_EQ(testsupport::FileNameOf(music[0].detail), "01stking");
        EXPECT_EQ(testsupport::FileNameOf(music[1].detail), "02silenc");
        EXPECT_GT(music[1].frame - music[0].frame, 1500);
    }
    // Ending 2 after the 12th: the war music, silence, the torturer's theme
    // with its two flashes and their sound, then the map's music.
    {
        const Attempt& win = *wins[11];
        auto music = EventsBetween(result, "music-start", win.endFrame, wins[12]->startFrame);
        std::vector<std::string> names;
        for (const auto& event : music) names.push_back(testsupport::FileNameOf(event.detail));
        ASSERT_GE(names.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
                  (std::vector<std::string>{"03endwar", "22tortur", "01stking", "02silenc"}));
        int flashes = 0;
        for (const auto& event : EventsBetween(result, "sound", win.endFrame, music[2].frame)) {
            flashes += testsupport::FileNameOf(event.detail) == "SE24tort";
        }
        EXPECT_EQ(flashes, 2);
    }
    // Ending 3 after the 13th, then the map.
    {
        const Attempt& win = *wins[12];
        auto music = EventsBetween(result, "music-start", win.endFrame, result.frames);
        ASSERT_EQ(music.size(), 2u);
        EXPECT_EQ(testsupport::FileNameOf(music[0].detail), "03endwar");
        EXPECT_EQ(testsupport::FileNameOf(music[1].detail), "01stking");
        EXPECT_GT(music[1].frame - music[0].frame, 1500);
    }

    // The save file: every stage cleared, the time left of each tank's best
    // win, no endurance score.
    const testsupport::Bytes file = testsupport::ReadBytes("SaveData.dat");
    ASSERT_TRUE(testsupport::SaveFileIsWhole(file));
    EXPECT_EQ(file[0], 13);
    int best[13][13] = {};
    for (const Attempt& a : attempts) {
        if (a.won) best[a.stage][a.tank] = std::max(best[a.stage][a.tank], a.timeLeft);
    }
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            EXPECT_EQ(testsupport::SavedBestTime(file.data(), s, t), best[s][t]) << "stage " << s + 1 << " tank " << t;
            EXPECT_EQ(testsupport::SavedBestScore(file.data(), s, t), 0) << "stage " << s + 1 << " tank " << t;
        }
        EXPECT_GT(best[s][wins[s]->tank], 0);
    }
}

}  // namespace
