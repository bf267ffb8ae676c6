// What the game asked of the layer, for "AppLog.txt" and for the headless
// backend's test log. Every service reports here; the active backend decides
// what to keep.
#ifndef KELMARIS_PLATFORM_LIBRARY_EVENT_LOG_H
#define KELMARIS_PLATFORM_LIBRARY_EVENT_LOG_H

#include <string>
#include <string_view>

namespace kel::eventlog {

// Kinds used across the layer (detail in UTF-8):
//   "caption"      the main window caption
//   "messagebox"   "<caption>|<text>"
//   "sound"        the file an effect was loaded from, when it is played
//   "music-start"  "<path>|<play type>"
//   "music-stop"   ""
//   "exit"         the exit code, when known
// Anything else is free text for AppLog.txt.
void Record(std::string_view kind, std::string_view detail);

// Where Record sends events; the headless backend installs one, the sdl
// backend none (events are then dropped).
using Sink = void (*)(const std::string& kind, const std::string& detail);
void SetSink(Sink sink);
Sink CurrentSink();

// One line appended to "AppLog.txt" in the working directory (emptied by
// StartAppLog when the library starts).
void StartAppLog();
void AppLog(const std::string& line);

}  // namespace kel::eventlog

#endif
