#include "platform/library/event_log.h"

#include <cstdio>

namespace kel::eventlog {
namespace {

Sink g_sink = nullptr;
bool g_appLogStarted = false;
constexpr const char* kAppLogName = "AppLog.txt";

}  // namespace

void SetSink(Sink sink) { g_sink = sink; }

void Record(const std::string& kind, const std::string& detail) {
    if (g_sink) g_sink(kind, detail);
}

void StartAppLog() {
    // Emptied at every start, so the file only ever tells of the last run.
    if (FILE* f = std::fopen(kAppLogName, "wb")) {
        std::fclose(f);
        g_appLogStarted = true;
    }
}

void AppLog(const std::string& line) {
    if (!g_appLogStarted) return;
    if (FILE* f = std::fopen(kAppLogName, "ab")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

}  // namespace kel::eventlog
