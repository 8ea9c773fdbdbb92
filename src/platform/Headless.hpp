#pragma once

#include "engine/Engine.hpp"
#include "platform/GlGraphics.hpp"
#include "platform/Renderer.hpp"
#include "platform/SilentAudio.hpp"
#include "platform/Window.hpp"

namespace vellmoor {

/// The real pictures, fonts and sounds with no window and no sound card, for tools and tests. It starts OpenGL only
/// when asked to draw. It must outlive its engines, and only one may draw at a time.
class Headless : System, SilentAudio {
public:
    Headless(const std::filesystem::path& assets, Device device);

    Platform platform() { return {graphics, *this, *this}; }

    Pixels screenshot(const Engine& engine);
    /// The screen on a display this many times finer than the stage: as a window shows it, or else drawn straight at
    /// that size.
    Pixels screenshot(const Engine& engine, double fineness, bool asWindow);
    /// Draws a frame as a window would, redrawing only what changed, and waits until it is finished, for timing.
    /// Returns whether it drew.
    bool draw(const Engine& engine);
    /// What the last `draw` left on the screen.
    Pixels onScreen();
    /// Makes the next `draw` draw everything.
    void forget() { renderer().forget(); }
    /// How many quads the last `draw` or `screenshot` drew.
    [[nodiscard]] std::size_t quadsDrawn() { return renderer().quadsDrawn(); }
    /// How many times over the last `draw` or `screenshot` covered the screen.
    [[nodiscard]] double screensDrawn() { return renderer().pixelsDrawn() / (device_.size.x * device_.size.y); }

    /// What the game is told when it asks for the date.
    LocalTime now{2024, 6, 1, 21, 30, 0};
    // What the game has done, oldest first. The owner may clear them.
    std::vector<std::string> soundsStarted;
    std::vector<std::string> linksOpened;
    std::vector<std::string> missing;

    [[nodiscard]] const Device& device() const override { return device_; }

private:
    [[nodiscard]] LocalTime localTime() const override { return now; }
    void openLink(std::string_view address) override;
    void hideCursor() override {}
    void reportMissing(std::string_view what) override { missing.emplace_back(what); }
    void play(int /*channel*/, std::string_view file, bool /*looping*/) override { soundsStarted.emplace_back(file); }
    Renderer& renderer();

    Device device_;
    std::optional<Window> window;
    std::optional<Renderer> renderer_;
    GlGraphics graphics;
};

} // namespace vellmoor
