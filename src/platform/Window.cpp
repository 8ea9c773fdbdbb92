#include "platform/Window.hpp"

#include "platform/Pixels.hpp"

#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vellmoor {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Every picture that a scene shows is a few megabytes, in the driver or on its way there, and lives as long as the
/// scene. Left to itself, the allocator soon takes such blocks from its heap, where the holes that they leave stay
/// resident: after a tour of every scene the game held a gigabyte, for 80 MB in use. Blocks this large are given
/// back to the system as they are freed.
void returnPicturesToTheSystem() {
    constexpr int largeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

SDL_Window* open(Vec2 stage, Window::Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Opened at the screen's size: with no window manager to honour the request, the window would keep the stage's
    // size while SDL drew for the whole screen, and showed a corner of the picture.
    if (SDL_DisplayMode screen; mode == Window::Mode::fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0)
        stage = {screen.w, screen.h};
    if (mode == Window::Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A simulated tablet has more pixels than many a desktop.
    if (SDL_Rect room; mode == Window::Mode::windowed && SDL_GetDisplayUsableBounds(0, &room) == 0)
        stage = stage * std::min({1.0, room.w / stage.x, room.h / stage.y});

    SDL_Window* window = SDL_CreateWindow("Return to Vellmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(stage.x), static_cast<int>(stage.y), flags);
    if (!window) fail("cannot open a window with OpenGL ES 3");
    return window;
}

} // namespace

Window::Video::Video(Mode mode) {
    if (mode == Mode::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL would fall back to drawing nowhere, and the game would seem to hang. Wayland cannot work
    // without its folder, and says so on standard error if it is tried.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Vec2 stage, Mode mode)
    : stage(stage), video(mode), window(open(stage, mode), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) fail("cannot start OpenGL ES 3");
    returnPicturesToTheSystem();
    SDL_GL_SetSwapInterval(mode == Mode::offscreen ? 0 : 1);
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

Vec2 Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {width, height};
}

Bounds Window::viewport() const {
    const Vec2 pixels = pixelSize();
    const Vec2 fitted = stage * std::min(pixels.x / stage.x, pixels.y / stage.y);
    const Vec2 corner(std::floor((pixels.x - fitted.x) / 2), std::floor((pixels.y - fitted.y) / 2));
    return {corner, corner + fitted};
}

Vec2 Window::toStage(Vec2 fraction) const {
    const Bounds view = viewport();
    return (fraction * pixelSize() - view.min) * (stage.x / view.size().x);
}

void Window::setIcon(Pixels icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::present() { SDL_GL_SwapWindow(window.get()); }

} // namespace vellmoor
