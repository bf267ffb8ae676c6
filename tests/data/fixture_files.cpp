/*
 * Writes the sprite sheets, effects and music that the data tests load, so they need no real game
 * files. SheetPixel defines the colour of each sheet position, SheetRgb paints a buffer with it,
 * and the PNG and JPEG writers encode that buffer; tests call SheetPixel again to predict what a
 * cut must show. WriteDataFolder brings it together, taking the effect and music names from the
 * game tables and writing relative to the working directory.
 */
#include "tests/data/fixture_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "data/game_data.h"

namespace fixture {
namespace {

std::vector<uint8_t> SheetRgb(int width, int height)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            uint32_t colour = SheetPixel(x, y);
            // Rows are packed without padding, three bytes a pixel, which is the layout both
            // encoders below are told to expect.
            uint8_t* at = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            at[0] = colour >> 16;
            at[1] = (colour >> 8) & 0xFF;
            at[2] = colour & 0xFF;
        }
    }
    return rgb;
}

// Writes the lowest byte first, as RIFF requires on any host: 22050 is 0x5622 and goes out as 22
// 56 00 00 in four bytes.
void PutLe(std::ofstream& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

uint32_t SheetPixel(int x, int y)
{
    // Blue carries the part of x that red cannot hold: (300, 20) gives red 0x2C, green 0x14 and
    // blue 0x81, while (44, 20) differs only in blue, 0x80.
    return (static_cast<uint32_t>(x & 0xFF) << 16) | (static_cast<uint32_t>(y & 0xFF) << 8) |
           (0x80u + static_cast<uint32_t>(x >> 8));
}

void WritePngSheet(const std::string& path, int width, int height)
{
    std::vector<uint8_t> rgb = SheetRgb(width, height);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr);
}

void WriteJpegSheet(const std::string& path, int width, int height)
{
    std::vector<uint8_t> rgb = SheetRgb(width, height);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the row.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(info.next_scanline) * width * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

void WriteWave(const std::string& path, int sampleRate, int frames, int16_t value)
{
    std::ofstream out(path, std::ios::binary);
    uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF length leaves out its own first 8 bytes: the header is 44 bytes, so 2205 frames
    // give 36 + 4410 = 4446.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, sampleRate, 4);
    PutLe(out, sampleRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (int i = 0; i < frames; i++) {
        PutLe(out, static_cast<uint16_t>(value), 2);
    }
}

void WriteMidi(const std::string& path)
{
    // The track length of 12 counts the three four-byte events after it and must change with them.
    // The delay 0x60 equals the 96 ticks per beat in the header.
    static const uint8_t kSong[] = {
        'M',  'T',  'h',  'd',  0,   0, 0, 6, 0,  0,    0,    1,    0,
        96,   'M',  'T',  'r',  'k', 0, 0, 0, 12, 0x00, 0x90, 0x3C, 0x40,  // note on
        0x60, 0x80, 0x3C, 0x00,                                            // a beat later, note off
        0x00, 0xFF, 0x2F, 0x00,                                            // end of track
    };
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(kSong), sizeof kSong);
}

void WriteDataFolder()
{
    // An existing folder is no error, so a test can call this again to restore a file it removed.
    std::filesystem::create_directory("dat");
    // The sheet sizes are the cell extents that the table tests compute; a smaller sheet would cut
    // off the outermost cells.
    WritePngSheet("dat/GRchrdt.dat", 476, 240);
    WritePngSheet("dat/GRweap.dat", 240, 159);
    WritePngSheet("dat/GRobjdt.dat", 336, 60);
    for (const SoundEntry& entry : SoundTable) {
        // 2205 frames at 22050 Hz last a tenth of a second.
        WriteWave(std::string("dat/") + entry.File, 22050, 2205, 8000);
    }
    for (const MusicEntry& entry : MusicTable) {
        WriteMidi(std::string("dat/") + entry.File);
    }
}

}  // namespace fixture
