// Pictures decoded by content, Windows-style paths, damaged files, and
// derived graphics sharing their source's pixels.
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <random>

#include "tests/platform_graphics/graphics_fixture.h"
#include "tests/platform_graphics/picture_files.h"

namespace {

// Adds a dat folder to the started library, for paths like those the tests load.
class PictureLoading : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
        // The path is relative, so this has to follow the base SetUp, which provides the fresh
        // working directory.
        std::filesystem::create_directory("dat");
    }
};

// 6x4, every pixel different.
fixture::Pixels Pattern() {
    // Red steps by 40 and green by 60, so the largest values, 200 and 180, still fit a byte: (5,
    // 3) is 0xC8B420. Blue is 0x20 throughout, so no pixel equals the 0 read outside a picture.
    fixture::Pixels pixels = fixture::Filled(6, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) pixels.At(x, y) = (x * 40) << 16 | (y * 60) << 8 | 0x20;
    return pixels;
}

// Takes its own copy because At is not const.
void ExpectPixels(int handle, fixture::Pixels expected) {
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            EXPECT_EQ(kel::graphics::ReadPixel(handle, x, y), expected.At(x, y)) << x << "," << y;
}

// A PNG signature and an IHDR chunk with a correct CRC, claiming any size.
std::string PngHeaderClaiming(uint32_t width, uint32_t height) {
    // The chunk begins with its type, since a PNG CRC covers type and data but not the length.
    std::string chunk = "IHDR";
    for (uint32_t v : {width, height}) {
        // PNG numbers are stored with the highest byte first.
        for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((v >> shift) & 0xFF);
    }
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace 0. The explicit
    // length keeps the zero bytes, which would otherwise end the string.
    chunk += std::string("\x08\x02\x00\x00\x00", 5);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length counts the data only: 4 + 4 + 5 = 13 (0x0d).
    bytes += std::string("\x00\x00\x00\x0d", 4) + chunk;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((crc >> shift) & 0xFF);
    return bytes;
}

// A good JPEG whose frame header is changed to claim width x height.
std::string JpegClaiming(int width, int height) {
    std::string bytes = fixture::JpegBytes(fixture::Filled(8, 8, 0x808080), 90);
    // FF C0 starts a baseline frame header. After the marker come two bytes of length and one of
    // precision, so height is at offset 5 and width at 7, highest byte first: 60000 is EA 60.
    size_t sof = bytes.find("\xFF\xC0");
    if (sof == std::string::npos) return bytes;
    bytes[sof + 5] = static_cast<char>(height >> 8);
    bytes[sof + 6] = static_cast<char>(height & 0xFF);
    bytes[sof + 7] = static_cast<char>(width >> 8);
    bytes[sof + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

TEST_F(PictureLoading, PngLoadsExactlyFromAWindowsStylePath) {
    fixture::WriteFile("dat/GRmap.dat", fixture::PngBytes(Pattern()));
    // Written with a forward slash and loaded with backslashes and a leading dot; both must reach
    // the same file.
    int handle = LoadGraphFile(".\\dat\\GRmap.dat");
    ASSERT_NE(handle, -1);
    ExpectPixels(handle, Pattern());
    // One pixel past the right edge, x 6 of a picture 6 wide.
    EXPECT_EQ(kel::graphics::ReadPixel(handle, 6, 0), 0u);
}

TEST_F(PictureLoading, PngKindsAllBecomeTheSameColours) {
    struct Case {
        const char* name;
        int colourType;
        int interlace;
        bool grey;
    };
    const Case cases[] = {
        {"rgb interlaced", PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, false},
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, false},
        {"grey", PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, true},
        {"grey alpha", PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_ADAM7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::Pixels expected = Pattern();
        if (c.grey) {
            // The grey kinds store the red channel alone, so it comes back in all three: 0xC8
            // becomes 0xC8C8C8.
            for (uint32_t& p : expected.rgb) p = (p >> 16) * 0x010101u;
        }
        // The same path is rewritten for every case, so a load that reused an earlier picture
        // would show the wrong colours.
        fixture::WriteFile("dat/kind.dat", fixture::PngBytes(Pattern(), c.colourType, c.interlace));
        int handle = LoadGraphFile("dat/kind.dat");
        ASSERT_NE(handle, -1);
        ExpectPixels(handle, expected);
    }
}

TEST_F(PictureLoading, JpegUnderADatNameLoads) {
    // Left half orange, right half blue, meeting at x 16.
    fixture::Pixels pixels = fixture::Filled(32, 16, 0xC04020);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) pixels.At(x, y) = 0x2060E0;
    fixture::WriteFile("dat/GRback1.dat", fixture::JpegBytes(pixels, 95));
    int handle = LoadGraphFile(".\\dat\\GRback1.dat");
    ASSERT_NE(handle, -1);
    // JPEG is lossy, hence the tolerance of 8, and the probes keep well away from the seam, where
    // the halves may bleed into each other.
    EXPECT_TRUE(Near(kel::graphics::ReadPixel(handle, 4, 8), 0xC04020, 8));
    EXPECT_TRUE(Near(kel::graphics::ReadPixel(handle, 27, 8), 0x2060E0, 8));
    EXPECT_EQ(kel::graphics::ReadPixel(handle, 32, 0), 0u);
    DrawGraph(0, 0, handle, 0);
    EXPECT_TRUE(Near(Back(31, 15), 0x2060E0, 8));
}

TEST_F(PictureLoading, DamagedPicturesFailAndAreLogged) {
    const std::string png = fixture::PngBytes(Pattern());
    const std::string jpeg = fixture::JpegBytes(fixture::Filled(64, 64, 0x336699), 90);
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* file;
        std::string bytes;
    };
    // Cutting 12 bytes takes off exactly the closing IEND chunk, and 8 bytes are the bare PNG
    // signature. The huge cases claim 10000000000 and 3600000000 pixels with hardly any data
    // behind them, so the load must fail without needing memory for the claimed size.
    const Case cases[] = {
        {"empty.dat", ""},
        {"png-half.dat", png.substr(0, png.size() / 2)},
        {"png-no-end.dat", png.substr(0, png.size() - 12)},
        {"png-signature.dat", png.substr(0, 8)},
        {"png-huge.dat", PngHeaderClaiming(100000, 100000)},
        {"png-zero.dat", PngHeaderClaiming(0, 10)},
        {"jpeg-half.dat", jpeg.substr(0, jpeg.size() / 2)},
        {"jpeg-start.dat", jpeg.substr(0, 3)},
        {"jpeg-huge.dat", JpegClaiming(60000, 60000)},
        {"noise.dat", noise},
        {"text.dat", "not a picture at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fixture::WriteFile(std::string("dat/") + c.file, c.bytes);
        EXPECT_EQ(LoadGraphFile((std::string(".\\dat\\") + c.file).c_str()), -1);
        // Looks for the bare file name, however the log writes the path. Each case has a name of
        // its own, so an earlier entry cannot satisfy a later check.
        EXPECT_NE(AppLog().find(c.file), std::string::npos);
    }
    EXPECT_EQ(LoadGraphFile(".\\dat\\missing.dat"), -1);
    EXPECT_EQ(LoadGraphFile("dat"), -1);  // a folder
    EXPECT_EQ(LoadGraphFile(nullptr), -1);
    EXPECT_NE(AppLog().find("missing.dat"), std::string::npos);
    // The library goes on working.
    fixture::WriteFile("dat/good.dat", png);
    EXPECT_NE(LoadGraphFile("dat/good.dat"), -1);
}

TEST_F(PictureLoading, DerivedGraphicsShareTheirSourceAndOutliveIt) {
    fixture::WriteFile("dat/sheet.dat", fixture::PngBytes(Pattern()));
    int sheet = LoadGraphFile("dat/sheet.dat");
    ASSERT_NE(sheet, -1);
    // Covers x 2 to 4 and y 1 to 2 of the sheet.
    int cut = DeriveGraph(2, 1, 3, 2, sheet);
    ASSERT_NE(cut, -1);
    // Offsets add up through the chain: (1, 1) in the cut is (3, 2) in the sheet.
    int cutOfCut = DeriveGraph(1, 1, 2, 1, cut);
    ASSERT_NE(cutOfCut, -1);
    fixture::Pixels pattern = Pattern();
    EXPECT_EQ(kel::graphics::ReadPixel(cut, 0, 0), pattern.At(2, 1));
    EXPECT_EQ(kel::graphics::ReadPixel(cut, 2, 1), pattern.At(4, 2));
    // The sheet has a coloured pixel here, at (5, 1), but reading stops at the cut's own width and
    // gives 0.
    EXPECT_EQ(kel::graphics::ReadPixel(cut, 3, 0), 0u);
    EXPECT_EQ(kel::graphics::ReadPixel(cutOfCut, 0, 0), pattern.At(3, 2));

    // Rectangles that leave the source are refused.
    EXPECT_EQ(DeriveGraph(4, 0, 3, 1, sheet), -1);
    // The refusals are, in turn, 4 + 3 = 7 past a width of 6, a width of zero, a negative start
    // and an unknown handle.
    EXPECT_EQ(DeriveGraph(0, 0, 0, 1, sheet), -1);
    EXPECT_EQ(DeriveGraph(-1, 0, 2, 2, sheet), -1);
    EXPECT_EQ(DeriveGraph(0, 0, 1, 1, 4242), -1);

    // From here on the sheet's handle is gone, and everything drawn from the cut shows that its
    // pixels are still held.
    ASSERT_EQ(DeleteGraph(sheet, 0), 0);
    DrawGraph(10, 10, cut, 0);
    EXPECT_EQ(Back(10, 10), pattern.At(2, 1));
    // The cut's last pixel, (2, 1), which is (4, 2) in the sheet; the next two probes lie just
    // beyond its right and bottom edges.
    EXPECT_EQ(Back(12, 11), pattern.At(4, 2));
    EXPECT_EQ(Back(13, 10), 0u);
    EXPECT_EQ(Back(10, 12), 0u);
    DrawStretchGraph(20, 20, 26, 24, cut, 0);
    // At twice the size, (25, 23) comes from (5 / 2, 3 / 2) = (2, 1) in the cut.
    EXPECT_EQ(Back(25, 23), pattern.At(4, 2));
    EXPECT_EQ(Back(26, 23), 0u);
}

}  // namespace
