// A long run of the whole program with random input: typed characters and
// held keys at random (never Esc), with the battle bot steering most battles
// so that stages are cleared and the endings come. It starts from a save
// with nine stages cleared, so that every screen, most tanks, endurance mode
// and the three endings are within reach of random menus. After every
// battle the save file that was just written must be whole and match the
// game's records, and once the start-up is over the process's resident
// memory must stay flat.
//
// The length is KELMARIS_SOAK_FRAMES frames (the full soak is 1000000, about
// four minutes on a busy machine). By default 150000, which take about half
// a minute on an idle machine and a minute or more on a loaded one; under
// AddressSanitizer, where a frame costs about three times as much and the
// memory is not watched, 30000.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "platform/backend/headless/headless.h"
#include "platform/library/event_log.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "tests/support/battle_bot.h"
#include "tests/support/game_start.h"
#include "tests/support/resident_memory.h"
#include "tests/support/save_files.h"
#include "tests/support/work_folder.h"

namespace {

constexpr uint32_t kGameSeed = 424242;
constexpr uint32_t kInputSeed = 977;
constexpr int kStartProgress = 9;
constexpr int kRssEvery = 1000;          // frames between two samples
constexpr long kRssToleranceKib = 1024;  // allowed wobble over the baseline
constexpr const char* kReportName = "soak-report.txt";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

constexpr int kDefaultFrames = kUnderAddressSanitizer ? 30000 : 150000;
// Under AddressSanitizer freed memory waits in a quarantine of hundreds of
// MiB and every allocation has shadow memory: the resident set says nothing
// about the game there, and LeakSanitizer watches for leaks instead.
constexpr bool kMemoryWatched = !kUnderAddressSanitizer;

enum {
    KEY_ESCAPE = 0x01,
    KEY_Z = 0x2C,
    KEY_X = 0x2D,
    KEY_C = 0x2E,
    KEY_LEFT = 0xCB,
    KEY_RIGHT = 0xCD,
};

int SoakFrames()
{
    const char* setting = getenv("KELMARIS_SOAK_FRAMES");
    if (setting && atoi(setting) > 0) return atoi(setting);
    return kDefaultFrames;
}

// Everything the child learns, kept in fixed storage: the run must not
// itself make the memory it watches grow.
struct Watch {
    std::mt19937 input{kInputSeed};
    int frames = 0;

    // What the layer reports, reduced to what the soak needs.
    bool sortieHeard = false;
    bool inBattle = false;
    bool botSteers = false;
    int battles = 0;
    int endings = 0;  // the first clears of stages 10, 12 and 13
    long events = 0;

    // The save file as last seen.
    struct timespec saveTime {};
    off_t saveSize = -1;
    int saveWrites = 0;
    int lastProgress = 0;
    int endingDue = 0;  // an ending has played since the last sample

    long firstRss = -1;
    long baselineRss = -1;
    long maxRss = -1;
    long lastRss = -1;
    int baselineFrame = -1;

    int problems = 0;
    char problem[8][200];
};

Watch* g_watch = nullptr;

void Problem(const char* text)
{
    Watch& w = *g_watch;
    if (w.problems < 8) snprintf(w.problem[w.problems], sizeof w.problem[0], "frame %d: %s", w.frames, text);
    w.problems++;
}

bool IsStageMusic(const std::string& detail)
{
    for (const char* name : {"11brown", "12firerv", "13seven", "14exhell", "21psycho", "22tortur", "23space"}) {
        if (detail.find(name) != std::string::npos) return true;
    }
    return false;
}

// The child's event sink: a count and the few events that tell where the
// game is. A battle is on from the stage music that follows a sortie to the
// next music of any kind.
void Listen(const std::string& kind, const std::string& detail)
{
    Watch& w = *g_watch;
    w.events++;
    if (kind == "sound" && detail.find("SE03ding") != std::string::npos) {
        w.sortieHeard = true;
    } else if (kind == "music-start") {
        bool battle = w.sortieHeard && IsStageMusic(detail);
        w.sortieHeard = false;
        if (battle) {
            w.battles++;
            // Most battles are fought by the bot, so stages get cleared.
            w.botSteers = w.input() % 10 < 7;
        }
        w.inBattle = battle;
    } else if (kind == "messagebox") {
        Problem("a message box was shown");
    }
}

void CheckSaveFile()
{
    Watch& w = *g_watch;
    struct stat info;
    if (stat("SaveData.dat", &info) != 0) {
        Problem("SaveData.dat is missing");
        return;
    }
    if (info.st_size == w.saveSize && info.st_mtim.tv_sec == w.saveTime.tv_sec &&
        info.st_mtim.tv_nsec == w.saveTime.tv_nsec) {
        return;
    }
    bool startUp = w.saveSize < 0;
    w.saveSize = info.st_size;
    w.saveTime = info.st_mtim;
    if (!startUp) w.saveWrites++;

    uint8_t file[1024];
    int fd = open("SaveData.dat", O_RDONLY);
    ssize_t n = fd < 0 ? -1 : read(fd, file, sizeof file);
    if (fd >= 0) close(fd);
    if (n != static_cast<ssize_t>(testsupport::kSaveFileSize)) {
        char text[80];
        snprintf(text, sizeof text, "SaveData.dat holds %zd bytes", n);
        Problem(text);
        return;
    }
    if (!testsupport::SaveFileIsWhole(file, n)) Problem("SaveData.dat fails its checksum");
    if (file[0] > 13) Problem("SaveData.dat holds a progress above 13");
    // Written from memory right after the battle; nothing has changed the
    // records since.
    bool same = file[0] == Progress;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            same = same && testsupport::SavedBestTime(file, s, t) == BestTime[s][t] &&
                   testsupport::SavedBestScore(file, s, t) == BestScore[s][t];
        }
    }
    if (!same) Problem("SaveData.dat differs from the records in memory");
    // Endings play on the first clears of stages 10, 12 and 13, before the
    // save write; their pictures stay loaded.
    for (int stage : {10, 12, 13}) {
        if (w.lastProgress < stage && Progress >= stage) {
            w.endingDue = 1;
            w.endings++;
        }
    }
    w.lastProgress = Progress;
}

void SampleMemory()
{
    Watch& w = *g_watch;
    long rss = testsupport::ResidentKib();
    if (rss < 0) return;
    w.lastRss = rss;
    if (w.firstRss < 0) w.firstRss = rss;
    w.maxRss = std::max(w.maxRss, rss);
    int total = SoakFrames();
    // Start-up is over once a tenth of the run has passed and a few battles
    // have come back (fonts, glyphs, pictures and sounds have been made).
    bool warm = w.frames >= total / 10 && w.saveWrites >= 3;
    if (w.baselineRss < 0) {
        if (warm) {
            w.baselineRss = rss;
            w.baselineFrame = w.frames;
        }
        return;
    }
    if (w.endingDue) {
        w.endingDue = 0;
        w.baselineRss = std::max(w.baselineRss, rss);
        return;
    }
    if (rss > w.baselineRss + kRssToleranceKib) {
        char text[120];
        snprintf(text, sizeof text, "resident memory grew to %ld KiB from %ld KiB at frame %d", rss, w.baselineRss,
                 w.baselineFrame);
        Problem(text);
        w.baselineRss = rss;  // one report per step up
    }
}

char RandomCharacter(bool quietBattle)
{
    Watch& w = *g_watch;
    int pick = static_cast<int>(w.input() % 100);
    if (pick < 25) return 13;
    if (pick < 65) return static_cast<char>(0x1C + w.input() % 4);
    if (pick < 70) return '9';
    if (pick < 73) return quietBattle ? '9' : '0';
    return static_cast<char>(0x20 + w.input() % 0x5F);
}

void OnFrame(int frame)
{
    Watch& w = *g_watch;
    w.frames = frame;
    CheckSaveFile();
    if (kMemoryWatched && frame % kRssEvery == 0) SampleMemory();

    bool steered = w.inBattle && w.botSteers;
    // Characters: one every 8 frames on average; in a battle the bot steers,
    // one every 40 and no self-destruct.
    if (w.input() % (steered ? 40 : 8) == 0) headless::TypeChar(frame + 1, RandomCharacter(steered));

    if (steered) {
        testsupport::HoldKeys(frame, testsupport::DecideBattleKeys());
        return;
    }
    // Held keys: now and then one goes down or up, the battle keys more
    // often than the rest; never Esc.
    if (w.input() % 6 == 0) {
        static const int battleKeys[] = {KEY_Z, KEY_X, KEY_C, KEY_LEFT, KEY_RIGHT};
        int key = w.input() % 3 != 0 ? battleKeys[w.input() % 5] : static_cast<int>(2 + w.input() % 254);
        if (w.input() % 2) {
            headless::PressKey(frame, key);
        } else {
            headless::ReleaseKey(frame, key);
        }
    }
}

void WriteReport()
{
    Watch& w = *g_watch;
    FILE* report = fopen(kReportName, "w");
    if (!report) return;
    fprintf(report, "frames %d\nbattles %d\nsaves %d\nendings %d\nprogress %d\nevents %ld\n", w.frames, w.battles,
            w.saveWrites, w.endings, Progress, w.events);
    fprintf(report, "rss_first %ld\nrss_baseline %ld\nrss_baseline_frame %d\nrss_max %ld\nrss_last %ld\n", w.firstRss,
            w.baselineRss, w.baselineFrame, w.maxRss, w.lastRss);
    fprintf(report, "problems %d\n", w.problems);
    for (int i = 0; i < std::min(w.problems, 8); i++) fprintf(report, "problem %s\n", w.problem[i]);
    fclose(report);
}

struct Report {
    std::vector<std::pair<std::string, long>> figures;
    std::vector<std::string> problems;
    long Get(const std::string& name) const
    {
        for (auto& [key, value] : figures) {
            if (key == name) return value;
        }
        return -1;
    }
};

Report ReadReport()
{
    Report report;
    std::istringstream in(testsupport::ReadText(kReportName));
    std::string line;
    while (std::getline(in, line)) {
        size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        std::string key = line.substr(0, space);
        if (key == "problem") {
            report.problems.push_back(line.substr(space + 1));
        } else {
            report.figures.push_back({key, atol(line.c_str() + space + 1)});
        }
    }
    return report;
}

TEST(Soak, RandomPlayKeepsTheSaveWholeAndTheMemoryFlat)
{
    const int frames = SoakFrames();
    testsupport::WorkFolder folder;
    folder.LinkData();
    // A player who has cleared nine stages: ten stages and eight tanks on
    // offer, and the three endings still to come.
    testsupport::WriteBytes("SaveData.dat", testsupport::SaveFileBytes(kStartProgress));
    headless::Reset();
    headless::CloseWindowAt(frames);

    auto started = std::chrono::steady_clock::now();
    // The enlarged window, every frame presented, with the speed figures.
    headless::ChildResult result = testsupport::RunWinMain({4, 0, 1, 0}, [] {
        g_watch = new Watch;
        kel::eventlog::SetSink(&Listen);
        headless::SetRandomSeed(kGameSeed);
        headless::SetFrameHook(&OnFrame);
        atexit(WriteReport);
    });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    Report report = ReadReport();
    printf(
        "soak: %d frames in %.1f s: %ld battles, %ld saves, %ld endings, progress %ld; resident %ld KiB at the "
        "first sample, %ld KiB baseline (frame %ld), %ld KiB at most, %ld KiB at the end\n",
        result.frames, seconds, report.Get("battles"), report.Get("saves"), report.Get("endings"),
        report.Get("progress"), report.Get("rss_first"), report.Get("rss_baseline"), report.Get("rss_baseline_frame"),
        report.Get("rss_max"), report.Get("rss_last"));

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_GE(result.frames, frames - 1);
    EXPECT_LE(result.frames, frames + 1);
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    EXPECT_EQ(report.Get("problems"), 0);
    // Every battle but one cut short by the end of the run came back and
    // was saved.
    long battles = report.Get("battles");
    long saves = report.Get("saves");
    EXPECT_GT(battles, 0);
    EXPECT_LE(saves, battles);
    EXPECT_GE(saves, battles - 1);
    // The memory was watched after the start-up.
    if (kMemoryWatched) {
        EXPECT_GT(report.Get("rss_baseline"), 0);
    }
}

}  // namespace
