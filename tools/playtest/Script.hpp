#pragma once

#include "playtest/Player.hpp"

#include <istream>

namespace vellmoor {

/// Runs play scripts; README.md beside this file lists their commands.
class Script {
public:
    /// Saves what the stage shows as a picture file.
    using Camera = std::function<void(Engine&, const std::filesystem::path&)>;

    Script(Player& player, Camera camera) : player(player), camera(std::move(camera)) {}

    /// Stops at the first failure, and returns it as "NAME:LINE: expected ..., found ...".
    std::optional<std::string> run(std::istream& source, std::string_view name);

private:
    using Words = std::span<const std::string>;

    /// One way of writing a command: its keywords, then a capitalised placeholder for each argument.
    struct Form {
        std::string_view usage;
        void (*perform)(Script&, Words arguments);
    };
    static std::span<const Form> forms();

    Game& game() { return player.game(); }
    /// The game, launched if need be.
    Game& arranged();
    void perform(Words line);
    void shoot(const std::string& file, bool withHotspots);

    Player& player;
    Camera camera;
};

} // namespace vellmoor
