// The test log: every event the layer records, with its frame.
#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/headless_internal.h"
#include "platform/library/event_log.h"

namespace headless {
namespace {

std::vector<Event>& L() {
    static auto* log = new std::vector<Event>;
    return *log;
}

void Keep(const std::string& kind, const std::string& detail) {
    L().push_back(Event{FrameNumber(), kind, detail});
}

// Installed before main, so a test that never calls Reset is logged too.
[[maybe_unused]] const bool g_sinkInstalled = [] {
    kel::eventlog::SetSink(&Keep);
    return true;
}();

}  // namespace

namespace internal {

void ResetLog() {
    L().clear();
    kel::eventlog::SetSink(&Keep);
}

}  // namespace internal

const std::vector<Event>& Log() { return L(); }

std::vector<Event> LogOf(const std::string& kind) {
    std::vector<Event> matching;
    for (const Event& event : L()) {
        if (event.kind == kind) matching.push_back(event);
    }
    return matching;
}

}  // namespace headless
