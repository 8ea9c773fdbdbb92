/*
 * Taps on the cord and the tank move the generator through its states, which are kept in three
 * flags of gameData. Tying and fuelling are separate jobs, and the pull that starts the engine
 * leaves for the tree. The flags also set the cord and the gauge on entry, so a half-finished job
 * looks right on return. Filling is a chain, fill(), pour() and putCanAway(), in which the end of
 * one animation starts the next.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The generator needs gasoline and a longer cord, in either order, and then a pull.
class Generator : public CloseUp {
public:
    explicit Generator(Game& game) : CloseUp(game, "vm2_closeup_generator_bg.jpg") {
        hearTheTreeCloseBy(*this);
        cordOutlet.setMask("vm2_closeup_generator_pullstringmask.jpg", sceneCentre);
        oldCord.setMask("vm2_closeup_generator_pullstring1mask.jpg");
        needle.anchor = {0.83, 0.5};
        needle.rotation = gameData.generatorFueled ? tankFull : 0;
        filler.setMask("vm2_closeup_generator_gascangroupmask.jpg", sceneCentre);

        hotspot("cord", {750, 400}, {300, 500}).onTap([this] { tapCord(); });
        hotspot("tank", {300, 350}, {550, 600}).onTap([this] {
            if (!gameData.generatorFueled) useItem(invGasolineCan, Text::generatorNoFuel, [this] { fill(); });
        });
    }

private:
    static constexpr double tankFull = 180;
    static constexpr Vec2 canRaised{600, 0};

    // The order of the tests decides what the player learns: a short cord is dealt with before
    // missing fuel, and the engine starts when neither stands in the way.
    void tapCord() {
        if (!gameData.generatorPullStringTied) {
            // With nothing selected, the tap also jerks the old cord; useItem is still called
            // afterwards.
            if (!hud.currentInv()) tugOldCord();
            useItem(invPullString, Text::starterCordShort, [this] { tieNewCord(); });
        } else if (!gameData.generatorFueled) {
            popText(Text::generatorNoFuel);
        } else if (firstTime(gameData.generatorRunning)) {
            markHintDone(Hint::startGenerator);
            leave(vm2_baseoftree);
        }
    }

    void tugOldCord() {
        playSFX("vm2_sfx_pull_string");
        animate(oldCord, 200ms).yTo(300).ease(Ease::inQuad);
        animate(oldCord, 800ms).yTo(270).after(200ms).ease(Ease::outElastic).holdingBusy();
    }

    void tieNewCord() {
        useUp(invPullString, gameData.generatorPullStringTied);
        playSFX("vm2_sfx_tie_string");
        newCord.show();
    }

    void fill() {
        useUp(invGasolineCan, gameData.generatorFueled);

        playSFX("vm2_sfx_fill_gas");
        animate(can, 200ms).fadeTo(1);
        animate(can, 1000ms).moveTo(canRaised).rotateTo(-90).holdingBusy().then([this] { pour(); });
    }

    void pour() {
        // The can changes parents at canRaised, both here and on its way back, so that the mask of
        // the filler applies while it tips.
        can.moveInto(filler);
        animate(can, 500ms).moveTo({580, 80}).rotateTo(-100);
        // The needle moves from 600 to 2600 ms, and the can is lifted at 2600 ms, just as the
        // gauge reads full.
        animate(needle, 2000ms).rotateTo(tankFull).after(600ms);
        animate(can, 500ms).moveTo(canRaised).rotateTo(-90).after(2600ms).holdingBusy().then([this] { putCanAway(); });
    }

    void putCanAway() {
        // The can must leave the masked group before it returns to the centre, or the mask would
        // go on clipping it.
        can.moveInto(*this);
        animate(can, 1000ms).moveTo(sceneCentre).rotateTo(0);
        animate(can, 200ms).fadeTo(0).after(500ms).holdingBusy();
    }

    // Has to be declared before oldCord, whose initialiser uses it: members are built in the order
    // of declaration.
    Group& cordOutlet = addGroup();
    Image& oldCord =
        overlay(cordOutlet, "vm2_closeup_generator_pullstring1.jpg", {743, 270}, !gameData.generatorPullStringTied);
    Image& needle = addImage("vm2_closeup_generator_gauge.png", {273, 564});
    Image& newCord = overlay("vm2_closeup_generator_pullstring2.jpg", {727, 379}, gameData.generatorPullStringTied);
    Image& can = overlay("vm2_closeup_generator_gascan.png", sceneCentre);
    /// Hides the can's spout while it is in the tank.
    Group& filler = addGroup();
};

} // namespace

std::unique_ptr<Scene> makeGenerator(Game& game) { return std::make_unique<Generator>(game); }

} // namespace vellmoor
