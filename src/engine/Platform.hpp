#pragma once

#include "engine/Geometry.hpp"
#include "engine/Time.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace vellmoor {

/// Something that the platform can draw. It is released with its last user.
class Texture {
public:
    virtual ~Texture() = default;
    [[nodiscard]] virtual Vec2 size() const = 0;
};

struct Font {
    /// Empty for the system's font.
    std::string family;
    /// The language code. Chinese and Japanese shape the same characters differently.
    std::string language = "en";
};

enum class Align { left, centre, right };

struct TextStyle {
    Font font;
    double size = 16;
    /// The width at which lines wrap, which is then the text's width; 0 for no wrapping.
    double width = 0;
    Align align = Align::left;
};

class Graphics {
public:
    virtual ~Graphics() = default;
    /// The picture of this name under "images/", or null when there is none.
    virtual std::shared_ptr<Texture> picture(std::string_view name) = 0;
    /// White lettering.
    virtual std::shared_ptr<Texture> lettering(std::string_view text, const TextStyle& style) = 0;
};

/// Plays sound files on numbered channels. `Audio` keeps time and fades, so a device only obeys.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Nothing when there is no such sound.
    virtual std::optional<Duration> lengthOf(std::string_view file) = 0;
    virtual void play(int channel, std::string_view file, bool looping) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

struct Insets {
    double top = 0, left = 0, bottom = 0, right = 0;
};

/// What the game runs on, or is simulated to.
struct Device {
    /// In pixels, held sideways. These are the stage's coordinates, however a window is resized.
    Vec2 size{1136, 726};
    Insets insets;
    /// A computer with a mouse, and not a simulator.
    bool isDesktop = true;
    /// "desktop", "android" or "ios".
    std::string platformName = "desktop";
    /// The store that the game came from: "apple", "google", "amazon" or "none".
    std::string store = "none";
    /// The user's language, as a bare code such as "de" or "zh_Hans".
    std::string language = "en";
};

struct LocalTime {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class System {
public:
    virtual ~System() = default;
    [[nodiscard]] virtual const Device& device() const = 0;
    [[nodiscard]] virtual LocalTime localTime() const = 0;
    /// Shows a web page. Anything but an http or https address is refused.
    virtual void openLink(std::string_view address) = 0;
    virtual void hideCursor() = 0;
    /// The game asked for a picture or a sound that does not exist.
    virtual void reportMissing(std::string_view what) = 0;
};

/// All that the engine needs from the machine.
struct Platform {
    Graphics& graphics;
    AudioDevice& audio;
    System& system;
};

} // namespace vellmoor
