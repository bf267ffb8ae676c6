/*
 * Keeps a 256-entry table of held keys that SetKeyDown writes by scan code and GetKeyStateTable
 * copies out whole.
 */
#include <array>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/input/input_feed.h"
#include "platform/platform.h"

namespace kel::input {
namespace {

std::array<char, 256> g_keysDown{};

}  // namespace

void SetKeyDown(int scanCode, bool down) {
    if (scanCode < 0 || scanCode >= static_cast<int>(g_keysDown.size())) return;
    g_keysDown[static_cast<size_t>(scanCode)] = down ? 1 : 0;
}

void ReleaseAllKeys() { g_keysDown.fill(0); }

}  // namespace kel::input

int GetKeyStateTable(char* keyStateTable) {
    if (!keyStateTable) return -1;
    // Must come before the copy, so that key changes made during this call show in the result.
    kel::backend::BeforeKeyRead();
    std::memcpy(keyStateTable, kel::input::g_keysDown.data(), kel::input::g_keysDown.size());
    return 0;
}
