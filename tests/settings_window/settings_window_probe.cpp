// Runs the settings window with the real GTK layer and prints the word it
// returned. It stays a moment longer, so the test can see that the window
// is gone before the game would open its own.
#include <unistd.h>

#include <cstdio>

#include "main/settings_window.h"

int main() {
    const int word = RunSettingsWindow(nullptr);
    std::printf("%d\n", word);
    std::fflush(stdout);
    sleep(2);
    return 0;
}
