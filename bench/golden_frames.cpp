// Every picture the game presents on its way through the title, the map,
// the briefing, the tank selection, a real battle, a crowded battle and the
// three endings, in the standard or the enlarged mode, written one line per
// presented picture with a hash of its pixels. Two runs of this tool, one
// before and one after a change to the drawing, must print the same lines:
//   golden_frames standard > before.txt   (and enlarged)
//   ... change the layer, rebuild ...
//   golden_frames standard > after.txt && cmp before.txt after.txt
// With --dump SCENE:INDEX FILE the picture of that line is written as a
// binary PPM, to see where two runs differ.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "battle/battle.h"
#include "battle/battle_picture.h"
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/screens.h"

#include "bench/crowded_battle.h"
#include "bench/game_start.h"

namespace {

enum {
    ENTER = 13,
    RIGHT = 0x1C,
    LEFT = 0x1D,
    UP = 0x1E,
    DOWN = 0x1F,
};

const char* g_scene = "";
int g_index = 0;
int g_seenPresents = 0;
FILE* g_out = nullptr;
std::string g_dumpScene;
int g_dumpIndex = -1;
std::string g_dumpFile;

uint64_t Hash(const headless::Picture& picture)
{
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint32_t word) {
        for (int i = 0; i < 4; i++) {
            hash ^= (word >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    mix(static_cast<uint32_t>(picture.width));
    mix(static_cast<uint32_t>(picture.height));
    for (uint32_t pixel : picture.pixels) mix(pixel);
    return hash;
}

void Dump(const headless::Picture& picture)
{
    FILE* file = fopen(g_dumpFile.c_str(), "wb");
    if (!file) return;
    fprintf(file, "P6\n%d %d\n255\n", picture.width, picture.height);
    for (uint32_t pixel : picture.pixels) {
        unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                static_cast<unsigned char>(pixel >> 8),
                                static_cast<unsigned char>(pixel)};
        fwrite(rgb, 1, 3, file);
    }
    fclose(file);
}

// Called at every key read: a frame presents at most once, before it.
void RecordPresent(int frame)
{
    int presents = headless::PresentCount();
    if (presents == g_seenPresents) return;
    if (presents != g_seenPresents + 1)
        fprintf(g_out, "%s: %d presents in frame %d\n", g_scene, presents - g_seenPresents, frame);
    g_seenPresents = presents;
    const headless::Picture& picture = headless::LastPresented();
    fprintf(g_out, "%s %d %dx%d %016llx\n", g_scene, g_index, picture.width, picture.height,
            static_cast<unsigned long long>(Hash(picture)));
    if (g_dumpScene == g_scene && g_dumpIndex == g_index) Dump(picture);
    g_index++;
}

void Scene(const char* name)
{
    g_scene = name;
    g_index = 0;
}

// Typed characters from `after` frames on, `every` frames apart.
void TypeFromNow(int after, int every, std::initializer_list<int> codes)
{
    int frame = headless::FrameNumber() + after;
    for (int code : codes) {
        headless::TypeChar(frame, code);
        frame += every;
    }
}

void CrowdedBattleFrames(int count)
{
    BuildCrowdedBattle();
    BattleBackground = LoadGraphFile(".\\dat\\GRback6.dat");
    for (int n = 0; n < count; n++) {
        RestoreCrowdedBattle();
        StepBattle();
        // The second half fades the enemies and the tank out, with the
        // HP numbers shown, and shifts the scene so sprites and boxes
        // reach past every edge in turn.
        PlayerVisible = 1;
        if (n >= count / 2) {
            for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
                EnemySlots[k].Anim = DESTRUCTION_START + (n + 7 * k) % 32;
                EnemySlots[k].X = (37 * (n - count / 2) + 700 * k) % 4000 - 600;
            }
            PlayerAnim = DESTRUCTION_START + n % 32;
            ShowHpNumbers = 1;
        } else {
            PlayerAnim = ANIM_NONE;
            ShowHpNumbers = 0;
        }
        DrawBattlePicture(BattleFrame);
        EndFrame();
        BattleFrame = (BattleFrame + 1) % BATTLE_FRAME_WRAP;
    }
    DeleteGraph(BattleBackground, 0);
    BattleBackground = -1;
}

int RunAll(bool enlarged)
{
    headless::SetFrameHook(&RecordPresent);
    if (!StartLikeTheGame(enlarged, 1)) {
        fprintf(g_out, "the library or the data files could not be started\n");
        return 1;
    }
    Progress = 13;

    Scene("title");
    // The first card skipped once its fade-in is over, the second run out,
    // then the logo's pulse for a while.
    TypeFromNow(30, 1, {ENTER});
    TypeFromNow(560, 1, {ENTER});
    RunTitle();

    Scene("map");
    TypeFromNow(20, 9, {DOWN, DOWN, DOWN, UP, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, ENTER});
    RunMapScreen(1);

    Scene("briefing");
    TypeFromNow(400, 7, {RIGHT, RIGHT, LEFT, RIGHT, LEFT, ENTER});
    RunBriefing();

    Scene("tank_select");
    TypeFromNow(10, 9, {RIGHT, ENTER, ENTER, ENTER, LEFT, ENTER, RIGHT, RIGHT, ENTER});
    int tank = RunTankSelect();

    Scene("battle");
    // The fade-in, some fighting, a pause, the HP numbers and the tank's
    // own destruction through to the result box.
    TypeFromNow(200, 1, {'9'});
    TypeFromNow(260, 1, {ENTER});
    TypeFromNow(300, 1, {ENTER});
    TypeFromNow(340, 1, {'0'});
    RunBattle(tank);

    Scene("crowded_battle");
    CrowdedBattleFrames(200);

    for (int ending = 0; ending < 3; ending++) {
        static const char* const names[] = {"ending1", "ending2", "ending3"};
        Scene(names[ending]);
        PlayEnding(ending);
    }
    EndLibrary();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (strcmp(argv[1], "standard") != 0 && strcmp(argv[1], "enlarged") != 0)) {
        fprintf(stderr, "usage: %s standard|enlarged [--dump SCENE:INDEX FILE.ppm]\n", argv[0]);
        return 2;
    }
    bool enlarged = strcmp(argv[1], "enlarged") == 0;
    if (argc == 5 && strcmp(argv[2], "--dump") == 0) {
        std::string which = argv[3];
        size_t colon = which.find(':');
        if (colon == std::string::npos) return 2;
        g_dumpScene = which.substr(0, colon);
        g_dumpIndex = atoi(which.c_str() + colon + 1);
        g_dumpFile = std::filesystem::absolute(argv[4]).string();
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kelmaris-golden-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    std::filesystem::current_path(pattern);
    std::filesystem::create_directory_symlink(KELMARIS_DAT_DIR, "dat");
    g_out = stdout;
    headless::Reset();
    int result = RunAll(enlarged);
    std::filesystem::current_path("/");
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return result;
}
