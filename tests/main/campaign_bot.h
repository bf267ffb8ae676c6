// A scripted player for whole-program runs: a list of steps, each waiting
// for an event of the log (or for a frame), then typing its characters two
// frames apart and running its action. It runs as the headless frame hook.
#ifndef KELMARIS_TESTS_MAIN_CAMPAIGN_BOT_H
#define KELMARIS_TESTS_MAIN_CAMPAIGN_BOT_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"

namespace campaignbot {

struct Step {
    std::string kind;         // the event to wait for; empty: none
    std::string containing;   // a part of its detail
    int after = 0;            // frames after the event, or after the previous step
    std::vector<int> keys;    // typed characters
    std::function<void(int frame)> action;
    int repeatEvery = 0;      // > 0: type the keys again every so many frames until the next step's event
};

class Bot {
public:
    explicit Bot(std::vector<Step> steps) : steps_(std::move(steps)) {}

    void OnFrame(int frame)
    {
        const auto& log = headless::Log();
        while (current_ < steps_.size()) {
            Step& step = steps_[current_];
            if (due_ < 0) {
                if (step.kind.empty()) {
                    due_ = ready_ + step.after;
                } else {
                    for (; seen_ < log.size(); seen_++) {
                        if (log[seen_].kind == step.kind && log[seen_].detail.find(step.containing) != std::string::npos) {
                            due_ = log[seen_].frame + step.after;
                            seen_++;
                            break;
                        }
                    }
                    if (due_ < 0) return;
                }
            }
            if (frame < due_) return;
            if (step.repeatEvery > 0 && !NextStepTriggered(log)) {
                Type(step, frame);
                due_ = frame + step.repeatEvery;
                return;
            }
            if (step.repeatEvery == 0) Type(step, frame);
            if (step.action) step.action(frame);
            ready_ = frame + 2 * static_cast<int>(step.keys.size());
            due_ = -1;
            current_++;
        }
    }

    bool Finished() const { return current_ >= steps_.size(); }

private:
    static void Type(const Step& step, int frame)
    {
        for (size_t i = 0; i < step.keys.size(); i++) headless::TypeChar(frame + 2 * static_cast<int>(i), step.keys[i]);
    }

    // Whether the event the next step waits for has come since the last one
    // seen; it is left for the next step to find.
    bool NextStepTriggered(const std::vector<headless::Event>& log) const
    {
        if (current_ + 1 >= steps_.size()) return false;
        const Step& next = steps_[current_ + 1];
        for (size_t i = seen_; i < log.size(); i++) {
            if (log[i].kind == next.kind && log[i].detail.find(next.containing) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Step> steps_;
    size_t current_ = 0;
    size_t seen_ = 0;
    int due_ = -1;
    int ready_ = 0;
};

// Installs the bot as the frame hook.
inline void Play(std::vector<Step> steps)
{
    auto bot = std::make_shared<Bot>(std::move(steps));
    headless::SetFrameHook([bot](int frame) { bot->OnFrame(frame); });
}

}  // namespace campaignbot

#endif
