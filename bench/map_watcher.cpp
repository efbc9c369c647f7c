// Starts a program and prints two figures in milliseconds from its start,
// watched from outside the program on the X server: when its top-level window
// is mapped, and when the whole of that window has been drawn once (its first
// complete frame reached the display).
//
// The frame is seen through the DAMAGE extension: every drawing into a
// top-level window reports the rectangles it changed, and the frame is
// complete once their union covers the window. A window without a background
// (as the toolkit makes them) is not painted by the server when mapped, so
// only the program's own drawing counts.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

// Windows that vanish or take no drawing (input-only ones) refuse a damage
// object; the watcher simply never hears from them.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

struct Watched {
    Region drawn = XCreateRegion();
    int width = 0;
    int height = 0;
};

bool covers(Region drawn, int width, int height) {
    return width > 0 && height > 0 &&
           XRectInRegion(drawn, 0, 0, static_cast<unsigned>(width),
                         static_cast<unsigned>(height)) == RectangleIn;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    alarm(60);  // a program that never shows a window must not hang the benchmark
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    auto sinceStart = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };

    // Damage objects are made as soon as a top-level window exists, before it
    // can be drawn into, so no drawing is missed.
    std::map<Window, Watched> windows;
    double mappedMs = -1;
    Window mappedWindow = 0;
    double frameMs = -1;
    while (frameMs < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            Watched& watched = windows[event.xcreatewindow.window];
            watched.width = event.xcreatewindow.width;
            watched.height = event.xcreatewindow.height;
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
            const auto found = windows.find(event.xconfigure.window);
            if (found != windows.end()) {
                found->second.width = event.xconfigure.width;
                found->second.height = event.xconfigure.height;
            }
        } else if (event.type == MapNotify && event.xmap.event == root && mappedMs < 0) {
            mappedMs = sinceStart();
            mappedWindow = event.xmap.window;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const auto found = windows.find(damage.drawable);
            if (found == windows.end()) continue;
            XRectangle area = damage.area;
            XUnionRectWithRegion(&area, found->second.drawn, found->second.drawn);
            if (damage.drawable == mappedWindow &&
                covers(found->second.drawn, found->second.width, found->second.height))
                frameMs = sinceStart();
        }
    }

    std::printf("%.3f %.3f\n", frameMs, mappedMs);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
