// A player for the whole campaign, run as the headless frame hook inside the
// game's process: it types its way through the title, the map, the briefing
// and the tank selection, plays every battle with the battle bot, and
// retries a lost stage with the next strongest tank, as a player would.
#ifndef KELMARIS_TESTS_PLAYTHROUGH_CAMPAIGN_PLAYER_H
#define KELMARIS_TESTS_PLAYTHROUGH_CAMPAIGN_PLAYER_H

#include <string>
#include <vector>

namespace playthrough {

struct Attempt {
    int stage = 0;
    int tank = 0;
    bool won = false;
    int timeLeft = 0;
    int hpLeft = 0;
    int scoreLeft = 0;
    int startFrame = 0;   // the frame the stage's music started
    int endFrame = 0;     // the frame the battle loop ended
};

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

    // The log events of a kind (and containing a text) since the last look.
    bool Seen(const std::string& kind, const std::string& containing);
    void Type(int frame, int code);
    bool QueueEmpty() const;
    int ChooseTank(int stage) const;

    int attemptsPerStage_;
    Screen screen_ = Screen::TitleOrMap;
    size_t logSeen_ = 0;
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

}  // namespace playthrough

#endif
