// Players of the whole program, run as the headless frame hook inside the
// game's process: a script of steps that waits for what the game logs and
// types its characters, the pieces of script for the usual roads through
// the campaign, and a player of the whole campaign that plays every battle
// with the battle bot.
#ifndef KELMARIS_TESTS_SUPPORT_CAMPAIGN_BOT_H
#define KELMARIS_TESTS_SUPPORT_CAMPAIGN_BOT_H

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/headless.h"

namespace testsupport {

// The characters the menus take.
enum { CHAR_ENTER = 13, CHAR_RIGHT = 0x1C, CHAR_LEFT = 0x1D, CHAR_UP = 0x1E, CHAR_DOWN = 0x1F };

// The headless log read as it grows: each look starts after the last
// event found.
class LogWatch {
public:
    // Finds the next event of the kind whose detail holds the text.
    const headless::Event* Next(const std::string& kind, const std::string& containing = "");
    // Whether such an event has come, without taking it.
    bool Pending(const std::string& kind, const std::string& containing = "") const;

private:
    size_t seen_ = 0;
};

// ---- a script ------------------------------------------------------------------

struct Step {
    std::string kind;        // the event to wait for; empty: none
    std::string containing;  // a part of its detail
    int after = 0;           // frames after the event, or after the previous step
    std::vector<int> keys;   // typed characters, two frames apart
    std::function<void(int frame)> action;
    int repeatEvery = 0;  // > 0: type the keys again every so many frames until the next step's event
};

// Installs the script as the frame hook.
void PlayScript(std::vector<Step> steps);

// From the title to a stage chosen on the map: the keys typed every 20
// frames until the map takes them (Enter passes the title, which ignores
// anything else).
void AddTitleToStageChoice(std::vector<Step>& steps, const std::vector<int>& mapKeys);
// The briefing's normal mode and the tank selection's sortie.
void AddBriefingToSortie(std::vector<Step>& steps);
// The battle lost by the player's own hand, or won on its first frame with
// the target already met.
enum class Fight { SelfDestruct, Win };
void AddBattle(std::vector<Step>& steps, Fight fight);
// Back on the map after the battle (and its ending): Enter until a stage is
// chosen, and the window closed as the briefing starts.
void AddBackOnTheMapThenClose(std::vector<Step>& steps);

// ---- the whole campaign ----------------------------------------------------------

struct Attempt {
    int stage = 0;
    int tank = 0;
    bool won = false;
    int timeLeft = 0;
    int hpLeft = 0;
    int scoreLeft = 0;
    int startFrame = 0;  // the frame the stage's music started
    int endFrame = 0;    // the frame the battle loop ended
};

// Types its way through the title, the map, the briefing and the tank
// selection to the newest stage, plays every battle with the battle bot,
// and retries a lost stage with the next strongest tank, as a player would.
class CampaignPlayer {
public:
    // Gives up (closes the window) when a stage has been lost this often.
    explicit CampaignPlayer(int attemptsPerStage) : attemptsPerStage_(attemptsPerStage) {}

    void OnFrame(int frame);

    const std::vector<Attempt>& Attempts() const { return attempts_; }
    bool Finished() const { return finished_; }
    // Why the run was given up or went astray; empty when it did not.
    const std::string& Failure() const { return failure_; }

private:
    enum class Screen { TitleOrMap, Briefing, TankSelect, Sortie, Battle, AfterBattle };

    void OnTitleOrMap(int frame);
    void OnBriefing(int frame);
    void OnTankSelect(int frame);
    void OnBattle(int frame);
    void Give(const std::string& failure, int frame);
    void Type(int frame, int code);
    int ChooseTank(int stage) const;

    int attemptsPerStage_;
    Screen screen_ = Screen::TitleOrMap;
    LogWatch log_;
    int nextTypeFrame_ = 0;
    int screenSince_ = 0;

    int stage_ = 0;
    int tank_ = 0;
    // Tank selection: the characters still to type and the sound each one
    // answers with.
    std::vector<std::pair<int, std::string>> selectPlan_;
    std::string awaited_;
    int awaitedSince_ = 0;
    int battleStart_ = 0;

    std::vector<Attempt> attempts_;
    bool finished_ = false;
    std::string failure_;
};

}  // namespace testsupport

#endif
