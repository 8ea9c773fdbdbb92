#include "hud/Game.hpp"
#include "satchel/MapPlan.hpp"
#include "scenes/common/GameScene.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The map of the places visited so far, with a pulsing dot on the present one. It can be dragged about.
class Map : public GameScene {
public:
    explicit Map(Game& game) : GameScene(game) {
        keepWhatPlays();
        for (const MapLocation place : game.saved.unlockedMapLocations)
            sheet.addImage(fmt::format("map_{}.jpg", static_cast<int>(place)), MapPlan::centreOf(place));
        sheet.hotspot("", plan.bounds().max, plan.bounds().size() * 2);

        pulse(sheet.addImage("mapring.png", MapPlan::centreOf(here) - Vec2(0.5, 0.5)));
        sheet.addImage("mapdot.png", MapPlan::centreOf(here));
        for (const MapPlan::Connector& connector : plan.connectors())
            sheet.addImage(connector.picture, connector.at).scale.x = connector.mirrored ? -1 : 1;

        sheet.named("plan").onTouch([this](const Touch& touch) {
            drag(touch);
            return true;
        });
    }

private:
    void pulse(Image& ring) {
        ring.hide();
        ring.setScale(0.1);
        whileAlive.animate(ring, 300ms).fadeTo(1).after(200ms);
        whileAlive.animate(ring, 500ms).fadeTo(0).after(1250ms);
        whileAlive.animate(ring, 1500ms).scaleTo(1).after(300ms).then([this, &ring] { pulse(ring); });
    }

    /// Only a touch that took hold of the map moves it: not one that slid onto it, or began while `busy` was raised.
    void drag(const Touch& touch) {

        if (engine.busy || touch.ended()) return;
        const Vec2 finger = toLocal(touch.position);
        if (touch.began()) {
            sheet.takeFocus();
            grip = finger - sheet.position;
        } else if (sheet.hasFocus()) {
            sheet.position = plan.limited(finger - grip);
        }
    }

    MapLocation here = game.saved.userSettings.currentMapLocation;
    MapPlan plan{game.saved.unlockedMapLocations, here};
    Rectangle& backdrop = addRectangle(sceneCentre, sceneArtSize, black);
    Group& sheet = addGroup(plan.start());
    Vec2 grip;
};

} // namespace

std::unique_ptr<Scene> makeMap(Game& game) { return std::make_unique<Map>(game); }

} // namespace vellmoor
