// xprobe: finds and drives the windows of an X display for the end-to-end tests. A window is
// found by its title (_NET_WM_NAME, else WM_NAME) at any depth below the root, and only while
// it is mapped and viewable.
//
//   xprobe wait TITLE SECONDS    waits for such a window; prints "id width height"
//   xprobe gone TITLE SECONDS    waits until there is none
//   xprobe absent TITLE SECONDS  fails if one exists at any time within SECONDS (0: right now)
//   xprobe close TITLE           asks it to close as a window manager does (WM_DELETE_WINDOW)
//   xprobe press-enter TITLE     sends it the Return key
//   xprobe state TITLE           prints its _NET_WM_STATE atoms, one a line
//   xprobe geometry TITLE        prints "x y width height": its place on the root window, its size
//   xprobe icon TITLE            writes the 32 x 32 image of its _NET_WM_ICON as a PAM file
//   xprobe shot TITLE            writes what the window shows (its contents, no frame) as a PPM file
//   xprobe text [TITLE]          prints the id and title of every such window (titled TITLE)
//
// Exit status: 0 done, 1 failed (message on standard error), 2 wrong usage.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Failure {
    std::string message;
};

struct Target {
    Window id;
    std::string title;
    int width, height;
};

Display* display = nullptr;

// Windows come and go while the tree is walked; requests about one that has just gone fail
// with BadWindow, which only means it is no longer there.
int IgnoreVanishedWindows(Display* d, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    char text[256];
    XGetErrorText(d, error->error_code, text, sizeof text);
    std::fprintf(stderr, "xprobe: X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

Atom Intern(const char* name) { return XInternAtom(display, name, False); }

std::optional<std::string> Title(Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w, Intern("_NET_WM_NAME"), 0, 1024, False, Intern("UTF8_STRING"), &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        std::string title(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (type != None) return title;
    }
    char* name = nullptr;
    if (XFetchName(display, w, &name) && name) {
        std::string title = name;
        XFree(name);
        return title;
    }
    return std::nullopt;
}

void Collect(Window parent, std::vector<Target>& found) {
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
    for (unsigned int i = 0; i < count; i++) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        if (auto title = Title(children[i])) found.push_back({children[i], *title, attributes.width, attributes.height});
        Collect(children[i], found);
    }
    if (children) XFree(children);
}

std::vector<Target> Viewable() {
    std::vector<Target> found;
    Collect(DefaultRootWindow(display), found);
    return found;
}

std::optional<Target> Find(const std::string& title) {
    for (const Target& w : Viewable()) {
        if (w.title == title) return w;
    }
    return std::nullopt;
}

Target Require(const std::string& title) {
    if (auto w = Find(title)) return *w;
    throw Failure{"no window titled \"" + title + "\""};
}

// Polls `done` until it holds or the time is up; true if it held.
template <class Check>
bool Within(double seconds, Check done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void Send(Window w, long mask, XEvent& event) {
    if (!XSendEvent(display, w, False, mask, &event)) throw Failure{"cannot send an event"};
    XSync(display, False);
}

void Close(const Target& w) {
    const Atom protocols = Intern("WM_PROTOCOLS"), deleteWindow = Intern("WM_DELETE_WINDOW");
    Atom* list = nullptr;
    int count = 0;
    bool takesPart = false;
    if (XGetWMProtocols(display, w.id, &list, &count)) {
        for (int i = 0; i < count; i++) takesPart = takesPart || list[i] == deleteWindow;
        XFree(list);
    }
    if (!takesPart) throw Failure{"window \"" + w.title + "\" does not take WM_DELETE_WINDOW"};
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w.id;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    Send(w.id, NoEventMask, event);
}

void PressEnter(const Target& w) {
    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.display = display;
    key.window = w.id;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.x = key.y = 1;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XK_Return);
    for (int type : {KeyPress, KeyRelease}) {
        key.type = type;
        Send(w.id, type == KeyPress ? KeyPressMask : KeyReleaseMask, event);
    }
}

void PrintState(const Target& w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w.id, Intern("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) != Success) {
        throw Failure{"cannot read _NET_WM_STATE"};
    }
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; i++) {
        char* name = XGetAtomName(display, atoms[i]);
        std::printf("%s\n", name);
        XFree(name);
    }
    if (data) XFree(data);
}

// Writes the 32 x 32 image of the window's _NET_WM_ICON to standard output as a PAM file.
void PrintIcon(const Target& w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w.id, Intern("_NET_WM_ICON"), 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success || !data) {
        throw Failure{"cannot read _NET_WM_ICON"};
    }
    // Each image: width, height, then width * height ARGB values (as longs, per Xlib).
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; at + 2 <= count;) {
        const unsigned long width = values[at], height = values[at + 1];
        if (width * height > count - at - 2) break;
        if (width == 32 && height == 32) {
            std::printf("P7\nWIDTH 32\nHEIGHT 32\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n");
            for (unsigned long i = 0; i < 32 * 32; ++i) {
                const unsigned long argb = values[at + 2 + i];
                std::putchar(static_cast<int>((argb >> 16) & 0xFF));
                std::putchar(static_cast<int>((argb >> 8) & 0xFF));
                std::putchar(static_cast<int>(argb & 0xFF));
                std::putchar(static_cast<int>((argb >> 24) & 0xFF));
            }
            XFree(data);
            return;
        }
        at += 2 + width * height;
    }
    XFree(data);
    throw Failure{"_NET_WM_ICON has no 32 x 32 image"};
}

// Writes the window's contents as the screen shows them to standard output as a PPM file.
void PrintShot(const Target& w) {
    XImage* image = XGetImage(display, w.id, 0, 0, unsigned(w.width), unsigned(w.height), AllPlanes, ZPixmap);
    if (!image) throw Failure{"cannot read the window's contents"};
    std::printf("P6\n%d %d\n255\n", w.width, w.height);
    for (int y = 0; y < w.height; ++y) {
        for (int x = 0; x < w.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);  // in the 24-bit TrueColor visual
            std::putchar(static_cast<int>((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask)));
            std::putchar(static_cast<int>((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask)));
            std::putchar(static_cast<int>((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask)));
        }
    }
    XDestroyImage(image);
}

void PrintGeometry(const Target& w) {
    int x = 0, y = 0;
    Window child;
    if (!XTranslateCoordinates(display, w.id, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        throw Failure{"cannot find where the window is"};
    }
    std::printf("%d %d %d %d\n", x, y, w.width, w.height);
}

std::string Hex(Window id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
}

double Seconds(const char* text) {
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (end == text || *end || seconds < 0) throw Failure{std::string("not a number of seconds: ") + text};
    return seconds;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: xprobe wait|gone|absent TITLE SECONDS\n"
                 "       xprobe close|press-enter|state|icon|shot|geometry TITLE\n"
                 "       xprobe text [TITLE]\n");
    return 2;
}

int Run(const std::vector<std::string>& args) {
    const std::string& command = args[0];
    if (command == "text" && args.size() <= 2) {
        for (const Target& w : Viewable()) {
            if (args.size() == 1 || w.title == args[1]) std::printf("%s %s\n", Hex(w.id).c_str(), w.title.c_str());
        }
        return 0;
    }
    if (args.size() == 3 && (command == "wait" || command == "gone" || command == "absent")) {
        const std::string& title = args[1];
        const double seconds = Seconds(args[2].c_str());
        if (command == "wait") {
            std::optional<Target> w;
            if (!Within(seconds, [&] { return (w = Find(title)).has_value(); })) {
                throw Failure{"no window titled \"" + title + "\" within " + args[2] + " s"};
            }
            std::printf("%s %d %d\n", Hex(w->id).c_str(), w->width, w->height);
        } else if (command == "gone") {
            if (!Within(seconds, [&] { return !Find(title); })) {
                throw Failure{"window \"" + title + "\" still there after " + args[2] + " s"};
            }
        } else {
            std::optional<Target> w;
            if (Within(seconds, [&] { return (w = Find(title)).has_value(); })) {
                throw Failure{"window \"" + title + "\" is there (" + Hex(w->id) + ")"};
            }
        }
        return 0;
    }
    if (args.size() == 2 && (command == "close" || command == "press-enter" || command == "state" || command == "icon" ||
                              command == "shot" || command == "geometry")) {
        const Target w = Require(args[1]);
        if (command == "close") Close(w);
        if (command == "press-enter") PressEnter(w);
        if (command == "state") PrintState(w);
        if (command == "icon") PrintIcon(w);
        if (command == "shot") PrintShot(w);
        if (command == "geometry") PrintGeometry(w);
        return 0;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "xprobe: cannot open the display %s\n", name ? name : "(DISPLAY is not set)");
        return 1;
    }
    XSetErrorHandler(IgnoreVanishedWindows);
    int status;
    try {
        status = Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "xprobe %s: %s\n", argv[1], failure.message.c_str());
        status = 1;
    }
    XCloseDisplay(display);
    return status;
}
