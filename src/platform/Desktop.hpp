#pragma once

#include "engine/Engine.hpp"
#include "platform/GlGraphics.hpp"
#include "platform/Renderer.hpp"
#include "platform/Window.hpp"

union SDL_Event;

namespace vellmoor {

/// The game's home on a computer: a window, the mouse or a touch screen, and the sound card if there is one.
class Desktop : System {
public:
    Desktop(const std::filesystem::path& assets, Device device, bool fullscreen);

    Platform platform() { return {graphics, *audio, *this}; }
    /// What a run did, for measuring it.
    struct Tally {
        long steps = 0;
        /// Frames shown in the window.
        long frames = 0;
    };

    /// Steps and draws the engine until the window is closed, or until `limit` has passed.
    Tally run(Engine& engine, std::optional<std::chrono::nanoseconds> limit = std::nullopt);

    /// Beside the program, or where `cmake --install` puts them. Throws if they are in neither place.
    static std::filesystem::path findAssets();
    /// The user's data folder for this game.
    static std::filesystem::path documentsFolder();

private:
    [[nodiscard]] const Device& device() const override { return device_; }
    [[nodiscard]] LocalTime localTime() const override;
    void openLink(std::string_view address) override;
    void hideCursor() override;
    void reportMissing(std::string_view what) override;

    /// Returns false when the user quits.
    bool pollInput(Engine& engine);
    void handleMouse(const SDL_Event& event, Engine& engine);
    void moveMouse(Vec2 point, Engine& engine) const;
    void handleFinger(const SDL_Event& event, Engine& engine);

    Device device_;
    Window window;
    Renderer renderer;
    GlGraphics graphics;
    std::unique_ptr<AudioDevice> audio;
    /// The one finger that counts, while it is down.
    std::optional<std::int64_t> finger;
    bool gameDrawsCursor = false;
};

} // namespace vellmoor
