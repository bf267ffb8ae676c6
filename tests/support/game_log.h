// Reading the headless backend's log of a run: the events of a kind, the
// probes a test's hook or body recorded, and the file names in the details.
#ifndef KELMARIS_TESTS_SUPPORT_GAME_LOG_H
#define KELMARIS_TESTS_SUPPORT_GAME_LOG_H

#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"

namespace testsupport {

// What a frame hook or a body reports back to the test, as a "probe" event.
void Probe(const std::string& text);

std::vector<headless::Event> EventsOf(const headless::ChildResult& result, const std::string& kind,
                                      const std::string& containing = "");
std::vector<int> FramesOf(const std::vector<headless::Event>& events);

// The probes that begin with prefix, without it.
std::vector<std::string> ProbesOf(const headless::ChildResult& result, const std::string& prefix);

// The file name without its folder and extension: "01stking" for
// ".\dat\01stking.dat|3".
std::string FileNameOf(const std::string& detail);

// The names of the music started from a frame on, in order.
std::vector<std::string> MusicStarted(const headless::ChildResult& result, int fromFrame = 0);

// The message boxes shown, as "caption|text".
std::vector<std::string> MessageBoxes(const headless::ChildResult& result);

}  // namespace testsupport

#endif
