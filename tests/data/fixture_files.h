// Small data files written by the tests themselves: sprite sheets whose every
// pixel tells where it lies, short effects and music.
#ifndef KELMARIS_TESTS_DATA_FIXTURE_FILES_H
#define KELMARIS_TESTS_DATA_FIXTURE_FILES_H

#include <cstdint>
#include <string>

namespace fixture {

// The colour of sheet pixel (x, y): red x mod 256, green y, blue 0x80 + x / 256.
// Never cyan and never black, so every cut can be checked pixel for pixel.
uint32_t SheetPixel(int x, int y);

void WritePngSheet(const std::string& path, int width, int height);
void WriteJpegSheet(const std::string& path, int width, int height);
// Mono 16-bit PCM holding one constant value.
void WriteWave(const std::string& path, int sampleRate, int frames, int16_t value);
// A standard MIDI file of one short note.
void WriteMidi(const std::string& path);

// dat/ with the three sheets, the 20 effects and the 11 pieces of music of
// the tables, in the working directory.
void WriteDataFolder();

}  // namespace fixture

#endif
