/*
 * Settles the light of a place as it is built, and has its later pictures follow. backgroundFor
 * chooses the picture and whether it is dark, the constructors pass both on together, and overlay
 * then looks for dark twins through inThisLight. The hotspot makers join an area to what a tap
 * does there, and those given a Way end in go, which plays its sound and leaves.
 */
#include "scenes/common/Place.hpp"

#include "hud/Game.hpp"

namespace vellmoor {
namespace {

std::string withPowerPhase(std::string_view pattern, const Game& game) {
    std::string name(pattern);
    // Only the first gap is filled: in phase 2, "yard{}.jpg" becomes "yard2.jpg", and a name
    // without a gap stays as it is.
    if (const auto gap = name.find("{}"); gap != name.npos)
        name.replace(gap, 2, std::to_string(game.saved.gameData.housePowerPhase));
    return name;
}

// Turns "lamp.png" into "lamp.dark.png". The name must have a dot, as insert throws when rfind
// finds none.
std::string darkTwinOf(std::string_view picture) { return std::string(picture).insert(picture.rfind('.'), ".dark"); }

} // namespace

/// A background named for one light only has, where its master draws one, a dark twin for the power cut.
Place::Background Place::backgroundFor(std::string_view pattern, Game& game) {
    std::string name = withPowerPhase(pattern, game);
    // The name alone decides here, whatever the power: one that ends in "2.jpg" counts as dark,
    // and no twin is looked for.
    if (name.ends_with("2.jpg")) return {std::move(name), true};
    if (game.saved.gameData.housePowerPhase == houseDark)
        if (std::string twin = darkTwinOf(name); game.engine.graphics.picture(twin)) return {std::move(twin), true};
    return {std::move(name), false};
}

const GameData& Place::storyOf(const Game& game) { return game.saved.gameData; }

// The constructors go in three steps so that a single choice supplies both the picture and
// `isDark`, and the two cannot disagree.
Place::Place(Game& game, std::string_view backgroundName) : Place(game, backgroundFor(backgroundName, game)) {}

Place::Place(Game& game, const Background& chosen) : Place(game, chosen.picture, chosen.dark) {}

Place::Place(Game& game, const std::string& picture, bool isDark)
    : GameScene(game), background(addImage(picture, sceneCentre, sceneArtSize)), isDark(isDark) {}

Image& Place::overlay(Group& group, std::string_view picture, Vec2 at, bool shown) {
    Image& image = group.addImage(inThisLight(picture), at);
    image.show(shown);
    return image;
}

std::string Place::inThisLight(std::string_view picture) const {
    std::string twin = darkTwinOf(picture);
    return isDark && engine.graphics.picture(twin) ? twin : std::string(picture);
}

std::string Place::powered(std::string_view pattern) const { return withPowerPhase(pattern, game); }

Image& Place::touchableOverlay(std::string scriptName, std::string_view picture, Vec2 at, bool shown) {
    Image& image = overlay(picture, at, shown);
    image.name = std::move(scriptName);
    image.hitTestable = true;
    return image;
}

Group& Place::maskedGroup(Group& parent, std::string_view mask) {
    Group& group = parent.addGroup();
    group.setMask(mask, sceneCentre);
    return group;
}

Image& Place::masked(Image& image, std::string_view mask) {
    image.setMask(mask);
    return image;
}

Rectangle& Place::describe(std::string scriptName, Vec2 at, Vec2 size, Text text) {
    Rectangle& spot = hotspot(std::move(scriptName), at, size);
    spot.onTap([this, text] { popText(text); });
    return spot;
}

Rectangle& Place::exit(std::string scriptName, Vec2 at, Vec2 size, Way way) {
    Rectangle& spot = hotspot(std::move(scriptName), at, size);
    spot.onTap([this, way] { go(way); });
    return spot;
}

Rectangle& Place::zoomIn(std::string scriptName, Vec2 at, Vec2 size, SceneId closeUp) {
    return exit(std::move(scriptName), at, size, {closeUp, zoomAndFade(at)});
}

Rectangle& Place::ignoreTaps(std::string scriptName, Vec2 at, Vec2 size) {
    Rectangle& spot = hotspot(std::move(scriptName), at, size);
    spot.onTap([] {});
    return spot;
}

void Place::go(const Way& way) {
    if (!way.sound.empty()) playSFX(way.sound);
    leave(way.scene, way.transition);
}

Room::Room(Game& game, std::string_view backgroundName, MapLocation location) : Place(game, backgroundName) {
    // Saved during construction, so merely building a room changes the map location, before
    // anything is tapped in it.
    game.saved.saveMapLocation(location);
}

Rectangle& Room::wayBack(const Action& leaving) {
    // Hotspots are placed by their centres, so the strip spans x from -240 to 1200 and y from 540
    // to 680.
    Rectangle& strip = hotspot("wayBack", {480, 610}, {1440, 140});
    strip.onTap(leaving);
    return strip;
}

} // namespace vellmoor
