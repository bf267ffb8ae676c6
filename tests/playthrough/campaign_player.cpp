#include "tests/playthrough/campaign_player.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "data/selection.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "tests/playthrough/battle_bot.h"

namespace playthrough {
namespace {

enum {
    CHAR_ENTER = 13,
    CHAR_RIGHT = 0x1C,
    CHAR_DOWN = 0x1F,
    // Frames between two typed characters, so that each is handled and
    // its effect can be seen before the next.
    TYPE_GAP = 3,
    // A character that brought no answer in this many frames was lost (a
    // screen empties the queue as it starts) and is typed again.
    ANSWER_WAIT = 20,
};

const char* const kCursorSound = "SE01sele";
const char* const kAcceptSound = "SE02entr";
const char* const kLeaveSound = "SE03ding";

bool BattleLoopOver()
{
    if (PlayerVisible == 0) return true;
    if (!StageCleared) return false;
    for (const EnemySlot& slot : EnemySlots) {
        if (slot.Type != -1) return false;
    }
    return true;
}

}  // namespace

bool CampaignPlayer::Seen(const std::string& kind, const std::string& containing)
{
    const auto& log = headless::Log();
    for (size_t i = logSeen_; i < log.size(); i++) {
        if (log[i].kind == kind && log[i].detail.find(containing) != std::string::npos) {
            logSeen_ = i + 1;
            return true;
        }
    }
    return false;
}

bool CampaignPlayer::QueueEmpty() const { return GetCharInput(0) == 0; }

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
    std::vector<int> order = TanksByStrength(stage, OfferedTanks(Progress));
    order.resize(std::min<size_t>(order.size(), 3));
    for (int tank : order) {
        bool lost = std::any_of(attempts_.begin(), attempts_.end(),
                                [&](const Attempt& a) { return a.stage == stage && a.tank == tank; });
        if (!lost) return tank;
    }
    const Attempt* nearest = nullptr;
    for (const Attempt& a : attempts_) {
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
        if (Seen("music-start", "")) {
            screen_ = Screen::Battle;
            battleStart_ = frame;
        }
        break;
    case Screen::Battle: OnBattle(frame); break;
    case Screen::AfterBattle:
        // The map screen after the last stage: the save has been written.
        if (Seen("music-start", "01stking")) {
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
    if (Seen("sound", kLeaveSound)) {
        if (SelectedStage != stage_) return Give("the map chose stage " + std::to_string(SelectedStage), frame);
        screen_ = Screen::Briefing;
        screenSince_ = frame;
        return;
    }
    if (frame < nextTypeFrame_ || !QueueEmpty()) return;
    stage_ = Progress;
    Type(frame, SelectedStage == stage_ ? CHAR_ENTER : CHAR_DOWN);
}

// Normal mode is where the cursor starts.
void CampaignPlayer::OnBriefing(int frame)
{
    if (Seen("sound", kAcceptSound)) {
        if (SelectedMode != MODE_NORMAL) return Give("the briefing chose mode " + std::to_string(SelectedMode), frame);
        tank_ = ChooseTank(stage_);
        // "Next tank" tank_ times, then the sortie.
        selectPlan_.clear();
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
    if (frame < nextTypeFrame_ + ANSWER_WAIT || !QueueEmpty()) return;
    Type(frame, CHAR_ENTER);
}

void CampaignPlayer::OnTankSelect(int frame)
{
    if (!awaited_.empty()) {
        if (Seen("sound", awaited_)) {
            selectPlan_.erase(selectPlan_.begin());
            awaited_.clear();
            if (selectPlan_.empty()) {
                screen_ = Screen::Sortie;
                return;
            }
        } else if (frame - awaitedSince_ < ANSWER_WAIT) {
            return;
        } else {
            awaited_.clear();   // lost: type it again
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
    Attempt attempt{stage_, tank_, TimeLeft > 0 && PlayerVisible != 0 && PlayerHp > 0, TimeLeft, PlayerHp, Score,
                    battleStart_, frame};
    attempts_.push_back(attempt);
    int tries = static_cast<int>(std::count_if(attempts_.begin(), attempts_.end(),
                                               [&](const Attempt& a) { return a.stage == stage_; }));
    if (!attempt.won && tries >= attemptsPerStage_) {
        return Give("stage " + std::to_string(stage_ + 1) + " lost " + std::to_string(tries) + " times", frame);
    }
    screen_ = attempt.won && stage_ == 12 ? Screen::AfterBattle : Screen::TitleOrMap;
    nextTypeFrame_ = frame + 1;
}

}  // namespace playthrough
