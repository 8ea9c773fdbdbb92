/*
 * A single object plays graphics, audio and system for an engine under test, and keeps what it was
 * asked to do in public members. The engine's calls fill these records, and a test reads them
 * afterwards or sets `simulated` and `soundLength` beforehand. Nothing is drawn or heard: pictures
 * and lettering are blank textures that have only a size and a name.
 */
#pragma once

#include "engine/Engine.hpp"

#include <algorithm>
#include <map>

namespace vellmoor {

/// A machine without files: every picture is 100 by 100 and every sound is as long, unless its name holds
/// "missing".
class FakePlatform : public Graphics, public AudioDevice, public System {
public:
    operator Platform() { return {*this, *this, *this}; } // NOLINT(google-explicit-constructor)

    Device simulated;
    Duration soundLength = 1000ms;
    // The file last started on each channel. A sound does not end by itself here: its entry stays
    // until `stop` or until another sound takes the channel.
    std::map<int, std::string> playing;
    std::map<int, double> volumes;
    // Unlike `playing`, this keeps each start in order, even after the sound has stopped.
    std::vector<std::string> started;
    std::vector<std::string> missing;
    std::vector<std::string> opened;

    std::shared_ptr<Texture> picture(std::string_view name) override {
        return isMissing(name) ? nullptr : std::make_shared<Blank>(Vec2(100, 100), name);
    }
    // Without a set width, each byte counts for half the type size: "back" at size 20 is 40 wide
    // and 20 high. Letters outside ASCII take several bytes and so come out wider. The texture
    // gets no name, which keeps lettering out of `picturesIn`.
    std::shared_ptr<Texture> lettering(std::string_view text, const TextStyle& style) override {
        return std::make_shared<Blank>(
            Vec2(style.width > 0 ? style.width : style.size * 0.5 * text.size(), style.size));
    }

    std::optional<Duration> lengthOf(std::string_view file) override {
        return isMissing(file) ? std::nullopt : std::optional(soundLength);
    }
    void play(int channel, std::string_view file, bool /*looping*/) override {
        // `emplace_back` returns the string just added, so one statement writes both records.
        playing[channel] = started.emplace_back(file);
    }
    void stop(int channel) override { playing.erase(channel); }
    void setVolume(int channel, double volume) override { volumes[channel] = volume; }

    [[nodiscard]] const Device& device() const override { return simulated; }
    // A fixed time, so that results do not depend on when the tests run.
    [[nodiscard]] LocalTime localTime() const override { return {2024, 6, 1, 21, 30, 0}; }
    void openLink(std::string_view address) override { opened.emplace_back(address); }
    void hideCursor() override {}
    void reportMissing(std::string_view what) override { missing.emplace_back(what); }

    /// The names of the pictures that a frame shows, back to front.
    static std::vector<std::string> picturesIn(const DrawList& frame) {
        std::vector<std::string> names;
        for (const Quad& quad : frame)
            if (const auto* blank = dynamic_cast<const Blank*>(quad.texture.get()); blank && !blank->name.empty())
                names.push_back(blank->name);
        return names;
    }

private:
    struct Blank : Texture {
        explicit Blank(Vec2 extent, std::string_view name = {}) : extent(extent), name(name) {}
        [[nodiscard]] Vec2 size() const override { return extent; }
        Vec2 extent;
        std::string name;
    };

    static bool isMissing(std::string_view name) { return name.find("missing") != name.npos; }
};

// Part of a step counts as a whole one, so two and a half steps' worth of time runs three. Zero or
// less runs none.
inline void runFor(Engine& engine, Duration time) {
    for (Steps left = std::chrono::ceil<Steps>(time); left > Steps(0); --left) engine.step();
}

} // namespace vellmoor
