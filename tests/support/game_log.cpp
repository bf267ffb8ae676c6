/*
 * Picks events out of the log that a finished child run hands back, and returns copies in log
 * order. Probe works at the other end: it records into the log of the process it runs in, and
 * ProbesOf finds those texts again by their prefix.
 */
#include "tests/support/game_log.h"

#include "platform/library/event_log.h"

namespace testsupport {

void Probe(const std::string& text)
{
    kel::eventlog::Record("probe", text);
}

std::vector<headless::Event> EventsOf(const headless::ChildResult& result, const std::string& kind,
                                      const std::string& containing)
{
    std::vector<headless::Event> found;
    for (const headless::Event& event : result.log) {
        if (event.kind == kind && event.detail.find(containing) != std::string::npos) found.push_back(event);
    }
    return found;
}

std::vector<int> FramesOf(const std::vector<headless::Event>& events)
{
    std::vector<int> frames;
    for (const headless::Event& event : events) frames.push_back(event.frame);
    return frames;
}

std::vector<std::string> ProbesOf(const headless::ChildResult& result, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const headless::Event& event : result.log) {
        if (event.kind == "probe" && event.detail.rfind(prefix, 0) == 0) {
            found.push_back(event.detail.substr(prefix.size()));
        }
    }
    return found;
}

std::string FileNameOf(const std::string& detail)
{
    // Without a folder find_last_of gives npos, and adding 1 wraps it to 0, the start of the text.
    // For ".\dat\01stking.dat|3" from is 6 and the dot is at 14, which leaves eight characters.
    // Without a dot the length is cut off at the end of the text.
    const size_t from = detail.find_last_of("/\\") + 1;
    return detail.substr(from, detail.find('.', from) - from);
}

std::vector<std::string> MusicStarted(const headless::ChildResult& result, int fromFrame)
{
    std::vector<std::string> names;
    for (const headless::Event& event : EventsOf(result, "music-start")) {
        if (event.frame >= fromFrame) names.push_back(FileNameOf(event.detail));
    }
    return names;
}

std::vector<std::string> MessageBoxes(const headless::ChildResult& result)
{
    std::vector<std::string> texts;
    for (const headless::Event& event : EventsOf(result, "messagebox")) texts.push_back(event.detail);
    return texts;
}

}  // namespace testsupport
