// Runs the settings window with the real GTK layer and prints the word it
// returned. It then stays until its input is closed, so the test can see
// that the window is gone before the game would open its own.
#include <unistd.h>

#include <cstdio>

#include "main/settings_window.h"

int main() {
    const int word = RunSettingsWindow(nullptr);
    std::printf("%d\n", word);
    std::fflush(stdout);
    char ignored;
    while (read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    return 0;
}
