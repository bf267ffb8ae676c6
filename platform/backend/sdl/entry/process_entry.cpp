// The process entry: the game begins at WinMain.
#include <string>

#include "platform/platform.h"

namespace {

// A handle is only ever passed back to the window calls; any unique
// non-null address serves.
char g_instanceToken;

}  // namespace

int main(int argc, char** argv) {
    // The command-line tail, as Windows hands it over (the game never reads it).
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    auto instance = reinterpret_cast<HINSTANCE>(&g_instanceToken);
    return WinMain(instance, nullptr, tail.data(), SW_SHOW);
}
