/*
 * Shows the garage's end of the cord, with the plug and the green light set from saved flags. A
 * tap offers the socket until the cord is plugged, then only gives a text, and does nothing once
 * the power is on.
 */
#include "scenes/common/Place.hpp"
#include "scenes/front/ExtensionCord.hpp"

namespace vellmoor {
namespace {

/// The socket on the garage's wall.
class GarageSocket : public CloseUp {
public:
    explicit GarageSocket(Game& game) : CloseUp(game, "vm2_closeup_garagepower_bg.jpg") {
        hear(crickets, 0.3); // The level outside the garage.
        Image& plug = overlay("vm2_closeup_garagepower_plug.jpg", {380, 533}, gameData.extensionCordPlugged);
        overlay("vm2_closeup_garagepower_greenlight.jpg", {486, 274}, gameData.garageOnCarPower);

        hotspot("socket", {600, 220}, sceneArtSize).onTap([this, &plug] {
            if (!gameData.extensionCordPlugged) offerSocket(*this, Text::garageSocket, plug);
            else if (!gameData.garageOnCarPower) popText(Text::garageSocket);
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeGarageSocket(Game& game) { return std::make_unique<GarageSocket>(game); }

} // namespace vellmoor
