#include <deque>

#include "platform/backend/backend.h"
#include "platform/input/input_feed.h"
#include "platform/platform.h"

namespace kel::input {
namespace {

std::deque<int> g_typed;

}  // namespace

void QueueChar(int code) {
    // Oldest kept: a player hammering keys during a long load loses only
    // the last of them, never the order of the first.
    if (static_cast<int>(g_typed.size()) >= kCharQueueCapacity) return;
    g_typed.push_back(code);
}

void DiscardChars() { g_typed.clear(); }

namespace {

int NextChar(bool take) {
    if (g_typed.empty()) return 0;
    int code = g_typed.front();
    if (take) g_typed.pop_front();
    return code;
}

}  // namespace

}  // namespace kel::input

int GetCharInput(int take) { return kel::input::NextChar(take != 0); }

int ClearCharInput(void) {
    kel::backend::ProcessPendingEvents();
    kel::input::DiscardChars();
    return 0;
}
