// What the real-window tests and the real-window benchmark ask of the X
// server about a window, beyond what xdotool tells:
//   x_window_tool title <window>
//       its UTF-8 title
//   x_window_tool pixel <window> <x> <y>
//       one pixel of the window (RRGGBB on a 24-bit display)
//   x_window_tool close <window>
//       the close box's request (WM_DELETE_WINDOW, as a window manager
//       sends it)
//   x_window_tool geometry <window> full|<width>x<height>
//       the window has that size (full: the root window's), the game's
//       320x240 picture is scaled by the largest whole k that fits,
//       centred, on black, each game pixel a k x k block, its first and
//       last pixels lit
//   x_window_tool game-pixel <window> <x> <y>
//       game pixel (x, y), found as geometry finds the picture
//   x_window_tool presents <window> <seconds> [enough]
//       the number of pictures drawn into the window in that time (stops
//       early once enough have come)
// Exit status 0 when the answer is as asked, 1 when it is not, 2 on a
// wrong call.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

int Title(Display* display, Window window)
{
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) !=
            Success ||
        !data) {
        return 1;
    }
    std::printf("%s\n", reinterpret_cast<char*>(data));
    XFree(data);
    return 0;
}

int Pixel(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 1;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    std::printf("%06lx\n", pixel & 0xFFFFFF);
    return 0;
}

int Close(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

// Where the picture must be in a window of this size.
struct Placement {
    int scale = 0;
    int left = 0;
    int top = 0;
};

Placement PlacementIn(int width, int height)
{
    Placement p;
    p.scale = std::min(width / kPictureWidth, height / kPictureHeight);
    p.left = (width - kPictureWidth * p.scale) / 2;
    p.top = (height - kPictureHeight * p.scale) / 2;
    return p;
}

bool WindowSize(Display* display, Window window, int* width, int* height)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

// RRGGBB on a 24-bit display; on others the display's own value, which is
// 0 for black all the same.
unsigned long Rgb(XImage* image, int x, int y)
{
    return XGetPixel(image, x, y) & 0xFFFFFF;
}

int Geometry(Display* display, Window window, const char* expected)
{
    int width = 0, height = 0;
    if (!WindowSize(display, window, &width, &height)) return 2;
    int wantWidth = 0, wantHeight = 0;
    if (std::strcmp(expected, "full") == 0) {
        WindowSize(display, DefaultRootWindow(display), &wantWidth, &wantHeight);
    } else if (std::sscanf(expected, "%dx%d", &wantWidth, &wantHeight) != 2) {
        return 2;
    }
    if (width != wantWidth || height != wantHeight) {
        std::printf("window is %dx%d, expected %dx%d\n", width, height, wantWidth, wantHeight);
        return 1;
    }
    const Placement p = PlacementIn(width, height);
    if (p.scale < 1) {
        std::printf("window %dx%d cannot hold the picture\n", width, height);
        return 1;
    }
    Image image(XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap));
    if (!image) return 2;
    XImage* im = image.get();
    const int right = p.left + kPictureWidth * p.scale;
    const int bottom = p.top + kPictureHeight * p.scale;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool inside = x >= p.left && x < right && y >= p.top && y < bottom;
            if (!inside) {
                if (Rgb(im, x, y) != 0) {
                    std::printf("border pixel (%d, %d) is %06lx, not black (picture %dx%d at %d,%d)\n", x, y,
                                Rgb(im, x, y), right - p.left, bottom - p.top, p.left, p.top);
                    return 1;
                }
                continue;
            }
            // Every pixel of a block shows its block's top-left pixel.
            int blockX = p.left + (x - p.left) / p.scale * p.scale;
            int blockY = p.top + (y - p.top) / p.scale * p.scale;
            if (Rgb(im, x, y) != Rgb(im, blockX, blockY)) {
                std::printf("pixel (%d, %d) is %06lx but its %dx%d block at (%d, %d) is %06lx\n", x, y, Rgb(im, x, y),
                            p.scale, p.scale, blockX, blockY, Rgb(im, blockX, blockY));
                return 1;
            }
        }
    }
    const unsigned long first = Rgb(im, p.left, p.top);
    const unsigned long last = Rgb(im, right - 1, bottom - 1);
    std::printf("window %dx%d: picture %dx%d at %d,%d, %dx%d per game pixel, first %06lx, last %06lx\n", width, height,
                right - p.left, bottom - p.top, p.left, p.top, p.scale, p.scale, first, last);
    if (first == 0 || last == 0) {
        std::printf("the picture's %s pixel is black: the picture does not reach its corner\n",
                    first == 0 ? "first" : "last");
        return 1;
    }
    return 0;
}

int GamePixel(Display* display, Window window, int x, int y)
{
    int width = 0, height = 0;
    if (!WindowSize(display, window, &width, &height)) return 2;
    const Placement p = PlacementIn(width, height);
    if (p.scale < 1 || x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight) return 2;
    Image image(XGetImage(display, window, p.left + x * p.scale, p.top + y * p.scale, 1, 1, AllPlanes, ZPixmap));
    if (!image) return 2;
    std::printf("%06lx\n", Rgb(image.get(), 0, 0));
    return 0;
}

// Each picture the game shows draws into the window; the damage is taken
// away after every report, so the next picture reports again.
int Presents(Display* display, Window window, double seconds, long enough)
{
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) return 2;
    Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);
    long count = 0;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (enough <= 0 || count < enough) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) break;
        if (XPending(display) == 0) {
            poll(&fd, 1, static_cast<int>(left));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase + XDamageNotify) {
            ++count;
            XDamageSubtract(display, damage, None, None);
        }
    }
    XDamageDestroy(display, damage);
    std::printf("%ld\n", count);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    Window window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    const std::string command = argv[1];
    int result = 2;
    if (command == "title") result = Title(display, window);
    if (command == "pixel" && argc >= 5) result = Pixel(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "close") result = Close(display, window);
    if (command == "geometry" && argc >= 4) result = Geometry(display, window, argv[3]);
    if (command == "game-pixel" && argc >= 5) {
        result = GamePixel(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
    }
    if (command == "presents" && argc >= 4) {
        result = Presents(display, window, std::atof(argv[3]), argc >= 5 ? std::atol(argv[4]) : 0);
    }
    XCloseDisplay(display);
    return result;
}
