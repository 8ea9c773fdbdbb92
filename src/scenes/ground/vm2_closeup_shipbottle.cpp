#include "scenes/common/Place.hpp"

#include <array>
#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The ship in a bottle on the mantel. Its sails lie furled; the thread that raises them is too far in for fingers,
/// but tweezers reach it. Raised, the sails show four arrows.
class ShipBottle : public CloseUp {
public:
    explicit ShipBottle(Game& game) : CloseUp(game, "vm2_closeup_shipbottle_bg{}.jpg") {
        for (Image& sail : sails) {
            sail.anchor = {0, 1};
            if (!gameData.shipBottleSailsRaised) furl(sail);
        }
        overlay("vm2_closeup_shipbottle_hl.png", sceneCentre, true);

        everywhere("ship").onTap([this] {
            if (!gameData.shipBottleSailsRaised) useItem(invTweezers, Text::shipSailsDown, [this] { raiseSails(); });
        });
    }

private:
    static void furl(Image& sail) {
        sail.hide();
        sail.scale = {0.8, 0.01};
        sail.rotation = 30;
    }

    void raiseSails() {
        useUp(invTweezers, Hint::raiseShipSails, gameData.shipBottleSailsRaised);
        hud.takeNote(JournalPage::page6);

        playSFX("vm2_sfx_pull_ship_sails");
        animate(string, 500ms).fadeTo(1);
        // One after another, each sail unrolls and then springs up taut.
        Duration start = 0ms;
        for (Image& sail : sails) {
            animate(sail, 200ms).fadeTo(1).scaleTo(0.8).rotateTo(5).after(start).ease(Ease::inQuad);
            start += 200ms;
            Animation spring = animate(sail, 1000ms).scaleTo(1).rotateTo(0).after(start).ease(Ease::outElastic);
            if (&sail == &sails.back().get()) spring.holdingBusy();
        }
    }

    Image& sail(int k, Vec2 lowerLeft) {
        return overlay(fmt::format("vm2_closeup_shipbottle_sail{}.png", k), lowerLeft, true);
    }

    Image& string = overlay("vm2_closeup_shipbottle_string.jpg", {365, 322});
    std::array<std::reference_wrapper<Image>, 4> sails{sail(1, {326, 461}), sail(2, {456, 460}), sail(3, {586, 460}),
                                                       sail(4, {716, 460})};
};

} // namespace

std::unique_ptr<Scene> makeShipBottle(Game& game) { return std::make_unique<ShipBottle>(game); }

} // namespace vellmoor
