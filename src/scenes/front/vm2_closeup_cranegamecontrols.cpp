/*
 * Takes presses on four arrow buttons and leaves for the claw's window after the fourth. A press
 * goes through addButton's handler to press, which records it, lights the button and, on the
 * fourth, has decideRun settle the result. That must happen before the scene changes, since the
 * window reads craneGameWon to choose its ending.
 */
#include "scenes/common/GaragePower.hpp"
#include "scenes/common/Place.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace vellmoor {
namespace {

enum class Arrow { left, right, up, down };

struct Button {
    Arrow arrow;
    std::string_view name;
    Vec2 litPicture;
    Vec2 hotspot;
};

constexpr auto buttons = std::to_array<Button>({
    {Arrow::left, "left", {357, 295}, {370, 290}},
    {Arrow::right, "right", {598, 295}, {590, 290}},
    {Arrow::up, "up", {483, 173}, {480, 180}},
    {Arrow::down, "down", {480, 406}, {480, 400}},
});

constexpr std::array winningCode{Arrow::down, Arrow::left, Arrow::up, Arrow::right};

/// The crane game's four arrows. Any four presses send the claw off; the code wins only once the ship in the bottle has
/// shown it.
class CraneControls : public CloseUp {
public:
    explicit CraneControls(Game& game) : CloseUp(game, "vm2_closeup_cranegamecontrols_bg.jpg") {
        for (const Button& button : buttons) addButton(button);
        // The group is made before the constructor adds the lit buttons, so it has to be brought
        // in front of them.
        glow.toFront();
        glow.hide();
        addGlow({480, 295}, 1);
        addGlow({480, 285}, 0.5);
    }

private:
    void addButton(const Button& button) {
        Image& lit = overlay(fmt::format("vm2_closeup_cranegamecontrols_{}btn.png", button.name), button.litPicture);
        Rectangle& spot = hotspot(std::string(button.name), button.hotspot, {150, 150});
        // Turned, the squares fit together as diamonds: left and up are about 156 apart along the
        // slant, just over their width of 150. Upright they would overlap.
        spot.rotation = 45;
        spot.onTap([this, &lit, arrow = button.arrow] {
            if (garageHasPower(gameData)) press(arrow, lit);
            else popText(Text::noPower);
        });
    }

    void addGlow(Vec2 at, double size) {
        Image& light = glow.addImage("vm2_closeup_cranegamecontrols_glow.png", at);
        light.setScale(size);
        light.blend = Blend::add;
    }

    void press(Arrow arrow, Image& lit) {
        presses.push_back(arrow);
        // The presses are never cleared, and the exact comparison lets only the fourth one send
        // the claw.
        const bool sendsClaw = presses.size() == winningCode.size();
        if (sendsClaw) decideRun();
        playSFX("vm2_sfx_cranegame_button");
        lit.show();
        // A glow takes 350ms to fade but the button is released after 100ms, so the next press may
        // find the old fade still running.
        cancelAnimationsOf(glow);
        glow.show();
        animate(glow, 300ms).fadeTo(0).after(50ms);
        after(releaseTime, [this, &lit, sendsClaw] {
            lit.hide();
            if (sendsClaw) leave(vm2_closeup_cranegame, slideUp);
        }).holdingBusy();
    }

    /// The last press wins or loses the run; the claw only shows which.
    void decideRun() {
        // The right code entered before the sails are raised loses just as a wrong one does. A
        // loss writes nothing to the story.
        if (gameData.shipBottleSailsRaised && std::ranges::equal(presses, winningCode))
            useUp(invGarageDoorOpener, Hint::winCraneGame, gameData.craneGameWon);
    }

    static constexpr Duration releaseTime = 100ms;

    Group& glow = addGroup();
    std::vector<Arrow> presses;
};

} // namespace

std::unique_ptr<Scene> makeCraneControls(Game& game) { return std::make_unique<CraneControls>(game); }

} // namespace vellmoor
