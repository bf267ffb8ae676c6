// What the real-window test asks of the X server beyond xdotool: a window's
// UTF-8 title, one pixel of it, and the close box (WM_DELETE_WINDOW, as a
// window manager sends it).
//   x11_window_tool title <window>
//   x11_window_tool pixel <window> <x> <y>
//   x11_window_tool close <window>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Title(Display* display, Window window) {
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

int Pixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 1;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    std::printf("%06lx\n", pixel & 0xFFFFFF);
    return 0;
}

int Close(Display* display, Window window) {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    Window window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    int result = 2;
    if (std::strcmp(argv[1], "title") == 0) result = Title(display, window);
    if (std::strcmp(argv[1], "pixel") == 0 && argc >= 5) {
        result = Pixel(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
    }
    if (std::strcmp(argv[1], "close") == 0) result = Close(display, window);
    XCloseDisplay(display);
    return result;
}
