/*
 * Chooses between streaming and still ribbons once, while the close-up is built, from the house
 * power and the air's routing; a tap tests the same condition again to pick its text.
 */
#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The landing's air register, up close. Its ribbons stream out when the cellar sends the air upstairs.
class LandingVent : public CloseUp {
public:
    explicit LandingVent(Game& game) : CloseUp(game, "vm2_closeup_vent2_bg.jpg") {
        ribbons.hide();
        stillRibbons.hide();
        // In a dark house no hotspot is added here, so neither text can come up.
        if (housePowered())
            everywhere("vent").onTap([this] { popText(blowing() ? Text::ventBlowing : Text::ventStill); });
        if (blowing()) {
            loopWhileAlive("vm2_sfx_vent_air");
            ribbons.show();
            ribbons.play({Sequence::range(1, 16), 1800ms});
            atCleanUp([this] { ribbons.pause(); });
        } else {
            stillRibbons.show();
        }
    }

private:
    // Both must hold: with acAirflowVent at 2 but the power out, this is false and the still
    // ribbons show.
    [[nodiscard]] bool blowing() const { return housePowered() && gameData.acAirflowVent == 2; }

    Sprite& ribbons = add<Sprite>(Vec2{624, 288}, Sheet{"vm2_imagesheet_closeup_vent1_ribbons.jpg", {254, 254}});
    Image& stillRibbons = overlay("vm2_closeup_vent2_stillribbons.jpg", {517, 433});
};

} // namespace

std::unique_ptr<Scene> makeLandingVent(Game& game) { return std::make_unique<LandingVent>(game); }

} // namespace vellmoor
