#include "platform/library/event_log.h"

#include <cstdio>
#include <filesystem>

namespace kel::eventlog {
namespace {

Sink g_sink = nullptr;
// Where the log was started, so that later lines go to that file even when
// the working directory has changed since.
std::string g_appLogPath;
constexpr const char* kAppLogName = "AppLog.txt";

}  // namespace

void SetSink(Sink sink) { g_sink = sink; }

Sink CurrentSink() { return g_sink; }

// The game records a caption every second; without a listener that must
// cost no allocation.
void Record(std::string_view kind, std::string_view detail) {
    if (g_sink) g_sink(std::string(kind), std::string(detail));
}

void StartAppLog() {
    // Emptied at every start, so the file only ever tells of the last run.
    g_appLogPath.clear();
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(kAppLogName, error);
    if (error) return;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fclose(f);
        g_appLogPath = path.string();
    }
}

void AppLog(const std::string& line) {
    if (g_appLogPath.empty()) return;
    if (FILE* f = std::fopen(g_appLogPath.c_str(), "ab")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

}  // namespace kel::eventlog
