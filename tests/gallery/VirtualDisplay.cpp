/*
 * Starts a private X server and works on its windows, partly through the xdotool program and
 * partly through Xlib. The constructor learns the display's name from the server, and the other
 * calls need that name to connect. Window ids travel as decimal text, as xdotool prints them, and
 * are turned into numbers for Xlib.
 */
#include "VirtualDisplay.h"

#include "engine/base/Format.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {
namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

// The connection closes itself when the result goes out of scope.
Connection Connect(const std::string& name) {
    return {XOpenDisplay(name.c_str()), XCloseDisplay};
}

} // namespace

// Without -noreset the server would start afresh whenever its last client left, and xdotool comes
// and goes with each command. If it prints "5", the name becomes ":5".
VirtualDisplay::VirtualDisplay()
    : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1400x24", "-nolisten", "tcp", "-noreset"}) {
    // The server picks a free number, and prints it once it is ready.
    if (m_Server.WaitForOutput("\n"))
        m_Name = ":" + std::string(Engine::Trim(m_Server.Output()));
}

// Waiting for the exit keeps commands in order. The UTF-8 locale lets it type Chinese, and
// trimming leaves a bare window id.
std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(std::move(arguments), {{"DISPLAY", m_Name}, {"LC_ALL", "C.UTF-8"}});
    xdotool.WaitForExit();
    return std::string(Engine::Trim(xdotool.Output()));
}

std::string VirtualDisplay::FindWindow(const std::string& title) const {
    return Xdotool({"search", "--sync", "--onlyvisible", "--name", title});
}

void VirtualDisplay::AskToClose(const std::string& window) const {
    const Connection display = Connect(m_Name);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = std::stoul(window),
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    // With format 32 the data is read as longs, and the first one names the protocol that is
    // meant.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // An empty event mask sends the event to the client that made the window. Closing the
    // connection flushes it, so no flush is needed here.
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

std::uint32_t VirtualDisplay::PixelOf(const std::string& window, int x, int y) const {
    const Connection display = Connect(m_Name);
    XImage* image = XGetImage(display.get(), std::stoul(window), x, y, 1, 1, AllPlanes, ZPixmap);
    // The mask keeps the 24 bits of colour and drops what may stand above them.
    const std::uint32_t pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

} // namespace Testing
