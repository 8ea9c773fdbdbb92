#pragma once

#include "engine/Geometry.hpp"

#include <memory>

struct SDL_Window;

namespace vellmoor {

struct Pixels;

/// An SDL window with a current OpenGL ES 3 context. Throws if there can be none.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    /// `stage` is the size of what it will show, which keeps its shape however the window is resized.
    Window(Vec2 stage, Mode mode);

    /// Where the stage lies in the window, in pixels.
    [[nodiscard]] Bounds viewport() const;
    /// From a fraction of the window's width and height.
    [[nodiscard]] Vec2 toStage(Vec2 fraction) const;
    /// In the units of mouse events, which on a dense screen are not pixels.
    [[nodiscard]] Vec2 size() const;
    /// In pixels.
    [[nodiscard]] Vec2 pixelSize() const;
    void setIcon(Pixels icon);
    void present();

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Vec2 stage;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace vellmoor
