#pragma once

#include "runtime/MapLocation.hpp"
#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// Where a tap leads.
struct Way {
    SceneId scene;
    Transition transition = fade;
    /// Footsteps or a door, heard on leaving.
    std::string_view sound;
};

/// A scene of the house or its grounds: a background, pictures laid over it, and hotspots on top.
class Place : public GameScene {
public:
    /// A picture that is there only in some states. In a dark room it is the picture's dark twin, if it has one.
    Image& overlay(std::string_view picture, Vec2 at, bool shown = false) { return overlay(*this, picture, at, shown); }
    Image& overlay(Group& group, std::string_view picture, Vec2 at, bool shown = false);
    /// The picture's dark twin in a dark room, if it has one; else the picture.
    [[nodiscard]] std::string inThisLight(std::string_view picture) const;
    /// The same, for a picture that is its own hotspot, shown or not.
    Image& touchableOverlay(std::string scriptName, std::string_view picture, Vec2 at, bool shown = false);
    /// The name of a picture that changes with the house's power: a "{}" in it stands for the power's phase, as in the
    /// background's name.
    [[nodiscard]] std::string powered(std::string_view pattern) const;
    /// A group whose content shows only through a mask that is centred on the scene.
    Group& maskedGroup(std::string_view mask) { return maskedGroup(*this, mask); }
    static Group& maskedGroup(Group& parent, std::string_view mask);
    /// Cuts a picture out with a mask that is centred on it, and moves with it.
    static Image& masked(Image& image, std::string_view mask);

    // Hotspots that do one thing, whatever item is selected.

    Rectangle& describe(std::string scriptName, Vec2 at, Vec2 size, Text text);
    Rectangle& exit(std::string scriptName, Vec2 at, Vec2 size, Way way);
    /// Opens a close-up by zooming in on the hotspot.
    Rectangle& zoomIn(std::string scriptName, Vec2 at, Vec2 size, SceneId closeUp);
    /// Takes the taps on an area and does nothing, so that what lies beneath does not answer them.
    Rectangle& ignoreTaps(std::string scriptName, Vec2 at, Vec2 size);
    /// A hotspot over the whole picture.
    Rectangle& everywhere(std::string scriptName) { return hotspot(std::move(scriptName), sceneCentre, sceneArtSize); }

    void go(const Way& way);

    Image& background;

protected:
    /// A "{}" in the background's name stands for the house's power: 1 lit, 2 dark. A background with no "{}" shows
    /// its dark twin in the power cut, where it has one.
    Place(Game& game, std::string_view backgroundName);

    /// For a place whose background the story chooses before the place is built.
    static const GameData& storyOf(const Game& game);

    /// Overlays made from now on are their dark twins.
    bool isDark;

private:
    struct Background {
        std::string picture;
        bool dark;
    };
    static Background backgroundFor(std::string_view pattern, Game& game);
    explicit Place(Game& game, const Background& chosen);
    Place(Game& game, const std::string& picture, bool isDark);
};

/// A place that is on the map, and where a saved game continues.
class Room : public Place {
protected:
    Room(Game& game, std::string_view backgroundName, MapLocation location);

    /// The strip along the bottom, which leads back to where the room is entered from.
    Rectangle& wayBack(Way way) {
        return wayBack([this, way] { go(way); });
    }
    /// The same, for a room that has more to do on the way out than to go.
    Rectangle& wayBack(const Action& leaving);
};

/// A nearer look at something in a room. The HUD's back button returns there.
class CloseUp : public Place {
protected:
    using Place::Place;
};

} // namespace vellmoor
