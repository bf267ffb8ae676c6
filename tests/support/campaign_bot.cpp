/*
 * Plays the game from the frame hook by reading the headless log and typing characters in answer
 * to it. A Script works through a list of steps, each waiting for an event or a delay, and the Add
 * functions append the steps of the usual roads to such a list. CampaignPlayer is a state machine
 * over the game's screens: in the menus it moves on when a logged sound confirms a choice. Both
 * read the log through a LogWatch, which moves forward only, so the order in which events are
 * asked for matters.
 */
#include "tests/support/campaign_bot.h"

#include <algorithm>
#include <memory>

#include "battle/battle_state.h"
#include "data/selection.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "tests/support/battle_bot.h"

namespace testsupport {

// ---- the log -------------------------------------------------------------------

namespace {

bool Matches(const headless::Event& event, const std::string& kind, const std::string& containing)
{
    return event.kind == kind && event.detail.find(containing) != std::string::npos;
}

}  // namespace

// Events passed over on the way are gone for this watch: after a miss seen_ is at the end of the
// log, and a later search for another kind will not find them. The pointer leads into the log
// itself, so use it at once.
const headless::Event* LogWatch::Next(const std::string& kind, const std::string& containing)
{
    const auto& log = headless::Log();
    for (; seen_ < log.size(); seen_++) {
        if (Matches(log[seen_], kind, containing)) return &log[seen_++];
    }
    return nullptr;
}

bool LogWatch::Pending(const std::string& kind, const std::string& containing) const
{
    const auto& log = headless::Log();
    for (size_t i = seen_; i < log.size(); i++) {
        if (Matches(log[i], kind, containing)) return true;
    }
    return false;
}

// ---- a script ------------------------------------------------------------------

namespace {

const char* const kCursorSound = "SE01sele";
const char* const kAcceptSound = "SE02entr";
const char* const kLeaveSound = "SE03ding";

class Script {
public:
    explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {}

    void OnFrame(int frame)
    {
        while (current_ < steps_.size()) {
            Step& step = steps_[current_];
            // A negative due_ means the step's trigger has not been found yet. The due frame is
            // kept once it is known, since Next would not return the same event again.
            if (due_ < 0) {
                if (step.kind.empty()) {
                    due_ = ready_ + step.after;
                } else if (const headless::Event* event = log_.Next(step.kind, step.containing)) {
                    due_ = event->frame + step.after;
                } else {
                    return;
                }
            }
            if (frame < due_) return;
            // A repeating step ends only when the next step's event is in the log, and types
            // nothing that time; in last place it would repeat without end. With repeatEvery 20
            // and a first round at frame 100, the next rounds come at 120 and 140.
            if (step.repeatEvery > 0 && !NextStepTriggered()) {
                Type(step, frame);
                due_ = frame + step.repeatEvery;
                return;
            }
            if (step.repeatEvery == 0) Type(step, frame);
            if (step.action) step.action(frame);
            // Makes a following step without an event wait until the typing is over: two keys
            // typed from frame 103 fall on 103 and 105, and ready_ becomes 107.
            ready_ = frame + 2 * static_cast<int>(step.keys.size());
            due_ = -1;
            current_++;
        }
    }

private:
    static void Type(const Step& step, int frame)
    {
        for (size_t i = 0; i < step.keys.size(); i++) headless::TypeChar(frame + 2 * static_cast<int>(i), step.keys[i]);
    }

    // Whether the event the next step waits for has come; it is left for
    // the next step to find.
    bool NextStepTriggered() const
    {
        if (current_ + 1 >= steps_.size()) return false;
        const Step& next = steps_[current_ + 1];
        return log_.Pending(next.kind, next.containing);
    }

    std::vector<Step> steps_;
    size_t current_ = 0;
    LogWatch log_;
    int due_ = -1;
    int ready_ = 0;
};

void CloseTheWindowNextFrame(int frame)
{
    headless::CloseWindowAt(frame + 1);
}

}  // namespace

void PlayScript(std::vector<Step> steps)
{
    // The lambda holds the script by shared pointer, so copies of the hook advance the same
    // script, and it lives as long as one of them does.
    auto script = std::make_shared<Script>(std::move(steps));
    headless::SetFrameHook([script](int frame) { script->OnFrame(frame); });
}

void AddTitleToStageChoice(std::vector<Step>& steps, const std::vector<int>& mapKeys)
{
    // The keys go out two frames apart and a round starts every 20 frames, so with more than ten
    // keys a round would run into the next.
    steps.push_back({"", "", 0, mapKeys, nullptr, 20});
    steps.push_back({"sound", kLeaveSound, 0, {}, nullptr, 0});
}

void AddBriefingToSortie(std::vector<Step>& steps)
{
    steps.push_back({"", "", 4, {CHAR_ENTER}, nullptr, 0});
    steps.push_back({"sound", kAcceptSound, 3, {CHAR_LEFT, CHAR_ENTER}, nullptr, 0});
}

void AddBattle(std::vector<Step>& steps, Fight fight)
{
    if (fight == Fight::Win) {
        steps.push_back({"sound", kLeaveSound, 5, {}, [](int) { Score = 0; }, 0});
    } else {
        steps.push_back({"sound", kLeaveSound, 140, {'0'}, nullptr, 0});
    }
}

void AddBackOnTheMapThenClose(std::vector<Step>& steps)
{
    steps.push_back({"", "", 300, {CHAR_ENTER}, nullptr, 20});
    steps.push_back({"sound", kLeaveSound, 0, {}, nullptr, 0});
    steps.push_back({"music-start", "02silenc", 0, {}, CloseTheWindowNextFrame, 0});
}

// ---- the whole campaign ----------------------------------------------------------

namespace {

enum {
    // Frames between two typed characters, so that each is handled and
    // its effect can be seen before the next.
    TYPE_GAP = 3,
    // A character that brought no answer in this many frames was lost (a
    // screen empties the queue as it starts) and is typed again.
    ANSWER_WAIT = 20,
};

bool QueueEmpty()
{
    return GetCharInput(0) == 0;
}

bool BattleLoopOver()
{
    // A player no longer visible ends the battle at once; a cleared stage ends it only when every
    // enemy slot is empty, marked by Type -1.
    if (PlayerVisible == 0) return true;
    if (!StageCleared) return false;
    for (const EnemySlot& slot : EnemySlots) {
        if (slot.Type != -1) return false;
    }
    return true;
}

}  // namespace

void CampaignPlayer::Type(int frame, int code)
{
    headless::TypeChar(frame + 1, code);
    nextTypeFrame_ = frame + 1 + TYPE_GAP;
}

// The strongest tank first; after a loss the next one not yet lost with on
// this stage, and once the three strongest have all lost, the one that came
// nearest to the target.
int CampaignPlayer::ChooseTank(int stage) const
{
    std::vector<int> order = TanksByStrength(stage);
    order.resize(std::min<size_t>(order.size(), 3));
    for (int tank : order) {
        bool lost = std::any_of(attempts_.begin(), attempts_.end(),
                                [&](const Attempt& a) { return a.stage == stage && a.tank == tank; });
        if (!lost) return tank;
    }
    const Attempt* nearest = nullptr;
    for (const Attempt& a : attempts_) {
        // The comparison is strict, so the earlier attempt wins a tie: with 300, 120 and 120 left,
        // the second one's tank is taken.
        if (a.stage == stage && (!nearest || a.scoreLeft < nearest->scoreLeft)) nearest = &a;
    }
    return nearest ? nearest->tank : order[0];
}

void CampaignPlayer::Give(const std::string& failure, int frame)
{
    failure_ = failure;
    headless::CloseWindowAt(frame + 1);
}

void CampaignPlayer::OnFrame(int frame)
{
    if (!failure_.empty() || finished_) return;
    switch (screen_) {
    case Screen::TitleOrMap: OnTitleOrMap(frame); break;
    case Screen::Briefing: OnBriefing(frame); break;
    case Screen::TankSelect: OnTankSelect(frame); break;
    case Screen::Sortie:
        // The battle has set up its state once it starts the stage's music.
        if (log_.Next("music-start", "")) {
            screen_ = Screen::Battle;
            battleStart_ = frame;
        }
        break;
    case Screen::Battle: OnBattle(frame); break;
    case Screen::AfterBattle:
        // The map screen after the last stage: the save has been written.
        if (log_.Next("music-start", "01stking")) {
            finished_ = true;
            headless::CloseWindowAt(frame + 5);
        }
        break;
    }
}

// Down until the cursor is on the newest stage, then Enter. On the title
// both only skip ahead; the map acts on them.
void CampaignPlayer::OnTitleOrMap(int frame)
{
    if (log_.Next("sound", kLeaveSound)) {
        if (SelectedStage != stage_) return Give("the map chose stage " + std::to_string(SelectedStage), frame);
        screen_ = Screen::Briefing;
        screenSince_ = frame;
        return;
    }
    if (frame < nextTypeFrame_ || !QueueEmpty()) return;
    // Read again before every key, so once a win has raised Progress the cursor is driven to the
    // new stage.
    stage_ = Progress;
    Type(frame, SelectedStage == stage_ ? CHAR_ENTER : CHAR_DOWN);
}

// Normal mode is where the cursor starts.
void CampaignPlayer::OnBriefing(int frame)
{
    if (log_.Next("sound", kAcceptSound)) {
        if (SelectedMode != MODE_NORMAL) return Give("the briefing chose mode " + std::to_string(SelectedMode), frame);
        tank_ = ChooseTank(stage_);
        // "Next tank" tank_ times, then the sortie.
        selectPlan_.clear();
        // For tank_ 2 the plan is Right, Enter, Enter, Right, Enter. It counts from tank 0, so the
        // selection has to open on that tank; OnBattle checks which tank really fought.
        selectPlan_.push_back({CHAR_RIGHT, kCursorSound});
        for (int n = 0; n < tank_; n++) selectPlan_.push_back({CHAR_ENTER, kAcceptSound});
        selectPlan_.push_back({CHAR_RIGHT, kCursorSound});
        selectPlan_.push_back({CHAR_ENTER, kLeaveSound});
        awaited_.clear();
        screen_ = Screen::TankSelect;
        nextTypeFrame_ = frame + TYPE_GAP;
        return;
    }
    if (frame - screenSince_ > 2000) return Give("the briefing never took its Enter", frame);
    // The wait comes on top of the usual gap: an Enter decided on at frame 100 is repeated from
    // frame 124 if no sound has answered.
    if (frame < nextTypeFrame_ + ANSWER_WAIT || !QueueEmpty()) return;
    Type(frame, CHAR_ENTER);
}

void CampaignPlayer::OnTankSelect(int frame)
{
    // One character is outstanding at a time. The front of the plan is removed only when its sound
    // is heard, so a lost character is repeated before any later one is typed.
    if (!awaited_.empty()) {
        if (log_.Next("sound", awaited_)) {
            selectPlan_.erase(selectPlan_.begin());
            awaited_.clear();
            if (selectPlan_.empty()) {
                screen_ = Screen::Sortie;
                return;
            }
        } else if (frame - awaitedSince_ < ANSWER_WAIT) {
            return;
        } else {
            awaited_.clear();  // lost: type it again
        }
    }
    if (frame < nextTypeFrame_ || !QueueEmpty()) return;
    Type(frame, selectPlan_.front().first);
    awaited_ = selectPlan_.front().second;
    awaitedSince_ = frame;
}

void CampaignPlayer::OnBattle(int frame)
{
    if (!BattleLoopOver()) {
        HoldKeys(frame, DecideBattleKeys());
        return;
    }
    HoldKeys(frame, HeldKeys{});
    if (PlayerTank != tank_) return Give("the battle was fought with tank " + std::to_string(PlayerTank), frame);
    Attempt attempt{stage_,       tank_, TimeLeft > 0 && PlayerVisible != 0 && PlayerHp > 0, TimeLeft, PlayerHp, Score,
                    battleStart_, frame};
    attempts_.push_back(attempt);
    int tries = static_cast<int>(
        std::count_if(attempts_.begin(), attempts_.end(), [&](const Attempt& a) { return a.stage == stage_; }));
    if (!attempt.won && tries >= attemptsPerStage_) {
        return Give("stage " + std::to_string(stage_ + 1) + " lost " + std::to_string(tries) + " times", frame);
    }
    // Stages count from 0, so 12 is the thirteenth. A loss there goes back to the map for another
    // try like any other.
    screen_ = attempt.won && stage_ == 12 ? Screen::AfterBattle : Screen::TitleOrMap;
    nextTypeFrame_ = frame + 1;
}

}  // namespace testsupport
