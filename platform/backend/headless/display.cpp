// The display that nobody sees: presented pictures and the caption are kept
// for the tests.
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/headless_internal.h"

namespace headless {
namespace {

// Stands in for a real display by copying what is presented into one shared state object, which
// the accessors in namespace headless read back. Opening and closing touch only the display info,
// so captured pictures, counts and the caption outlive them until ResetDisplay replaces the whole
// state.
struct DisplayState {
    DisplayInfo info;
    std::string caption;
    int presents = 0;
    int lastPresentFrame = -1;
    Picture last;
    bool keepAll = false;
    std::vector<Picture> all;
};

DisplayState& D() {
    // Never deleted, so an exit handler can still read the last picture while statics are being
    // destroyed.
    static auto* state = new DisplayState;
    return *state;
}

}  // namespace

namespace internal {

void ResetDisplay() { D() = DisplayState{}; }

}  // namespace internal

DisplayInfo Display() { return D().info; }
int PresentCount() { return D().presents; }
const Picture& LastPresented() { return D().last; }
int LastPresentFrame() { return D().lastPresentFrame; }
void KeepAllPresents(bool keep) { D().keepAll = keep; }
const std::vector<Picture>& AllPresents() { return D().all; }
std::string Caption() { return D().caption; }

}  // namespace headless

namespace kel::backend {

bool OpenDisplay(int width, int height, bool windowed, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "bad display size";
        return false;
    }
    headless::D().info = headless::DisplayInfo{true, width, height, windowed};
    return true;
}

// Width, height and windowed keep their last values.
void CloseDisplay() { headless::D().info.open = false; }

void Present(const uint32_t* pixels, int width, int height, int pitchBytes) {
    auto& d = headless::D();
    if (!pixels || width <= 0 || height <= 0) return;
    // Overwritten in place: a reference from LastPresented shows the new picture after the next
    // present.
    headless::Picture& picture = d.last;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    if (pitchBytes == width * static_cast<int>(sizeof(uint32_t))) {
        std::memcpy(picture.pixels.data(), pixels, picture.pixels.size() * sizeof(uint32_t));
    } else {
        for (int y = 0; y < height; ++y) {
            // The pitch counts bytes, so the row is found through a byte pointer. With width 3 and
            // pitch 16, row 2 starts at source byte 32 but at pixel 6 of the packed copy.
            const auto* row =
                reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) +
                                                  static_cast<size_t>(y) * pitchBytes);
            std::memcpy(&picture.pixels[static_cast<size_t>(y) * width], row,
                        static_cast<size_t>(width) * sizeof(uint32_t));
        }
    }
    d.presents += 1;
    d.lastPresentFrame = headless::FrameNumber();
    // Stores a full copy; switching keepAll off later leaves the pictures already kept.
    if (d.keepAll) d.all.push_back(picture);
}

void SetCaption(const char* utf8) { headless::D().caption = utf8; }

}  // namespace kel::backend
