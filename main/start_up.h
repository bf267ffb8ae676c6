// The start-up between the settings window and the start-up music: the
// caption, the save file, the screen mode, the library with the game's
// options, the assets, the display and the default font. WinMain runs it
// once; tests and benchmarks start the game through it too.
#ifndef KELMARIS_MAIN_START_UP_H
#define KELMARIS_MAIN_START_UP_H

// windowed and enlarged are 0 or 1, rateIndex 0..3, overlay 0 or 1.
// 0 when the game is ready for its title; -1 after the failure's message,
// with the library shut down again if it had started.
int StartGame(int windowed, int enlarged, int rateIndex, int overlay);

#endif
