/*
 * Builds the lawn and runs its two timed shows. While the house has power and the wheel lock is
 * unsolved, startLampClue() starts flash(), which repeats a colour code by scheduling itself
 * again. When the story calls for it, restorePower() or cutPower() records the new power phase,
 * has switchLights() play the change and then leaves for another scene; each is guarded by a flag
 * of its own.
 */
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The house's windows, and last of all the lamp on its post.
constexpr std::array<Vec2, 14> lightPlaces{{{159, 314},
                                            {200, 318},
                                            {278, 328},
                                            {384, 324},
                                            {494, 333},
                                            {656, 338},
                                            {231, 238},
                                            {333, 213},
                                            {414, 219},
                                            {541, 217},
                                            {214, 165},
                                            {410, 102},
                                            {532, 136},
                                            {858, 147}}};

/// The lawn below the house. Its lamp flashes the code of the wheel lock, and from here the player sees the house's
/// power go and come back.
class FrontYard2 : public Room {
public:
    explicit FrontYard2(Game& game) : Room(game, "vm2_frontyard2_bg{}.jpg", MapLocation::frontYard2) {
        hear(crickets, 0.6);
        overlay(gameData.bowlerStatueBowled ? "vm2_frontyard2_statue3.jpg" : "vm2_frontyard2_statue2.jpg", {43, 308},
                gameData.bowlerStatueHasBall);
        overlay("vm2_frontyard2_gnome.jpg", {446, 481}, !gameData.gardenGnomeTaken);
        if (housePowered() && !gameData.woodenWheelLockSolved) startLampClue();
        overlay("vm2_frontyard2_dooropen.jpg", {643, 323},
                housePowered() && gameData.frontDoorStonePlaced && gameData.frontDoorOpened);
        overlay("vm2_frontyard2_laser.jpg", {378, 41}, gameData.atticLaserBeamOn);
        // Both calls change the power phase, so they stand below the lamp clue and the door art,
        // which test the power as it was before.
        if (gameData.newFuseFitted && firstTime(gameData.frontYardLightsOnShown)) restorePower();
        else if (gameData.alarmClockGivenToGrandpa && firstTime(gameData.frontYardLightsOutShown)) cutPower();
        overlay(gameData.garageDoorOpen ? "vm2_frontyard2_garageon1.jpg" : "vm2_frontyard2_garageon2.jpg", {759, 318},
                gameData.garageOnCarPower);
        addClouds(*this, {.mask = "vm2_frontyard2_cloudmask.jpg", .x = 680, .y = 250});

        onAnyPhase(hotspot("patio", {70, 240}, {400, 600}), [this] { leave(vm2_patio); });
        exit("house", {750, 240}, {600, 600}, {vm2_frontofhouse}).passesTouch();
        hotspot("lamppost", {880, 240}, {150, 600}).onTap([this] {
            if (!gameData.woodenWheelLockSolved) hud.takeNote(JournalPage::page1);
        });
        onAnyPhase(hotspot("view", {380, 200}, {400, 400}), [this] { popText(Text::houseFromYard); });
        hotspot("gnome", gnome, {150, 150}).passesTouch().onTap([this] {
            if (!gameData.gardenGnomeTaken) leave(vm2_closeup_gnome, zoomAndFade(gnome));
        });
        exit("wayBack", {480, 610}, {1136, 140}, {vm2_frontyard1, fade, "vm2_sfx_stone_footsteps"});
    }

private:
    using LampCode = std::array<Image*, 6>;
    static constexpr Vec2 gnome{440, 500};
    static constexpr Vec2 lamp{856, 149};

    /// Answers a finger that only slides over the spot, too, and lets it pass.
    void onAnyPhase(Node& spot, Action action) {
        // The action moves into the handler because it must outlive this call. The handler checks
        // the busy state itself before acting.
        spot.passesTouch().onTouch([this, action = std::move(action)](const Touch&) {
            if (!engine.busy) action();
            return false;
        });
    }

    void startLampClue() {
        // The dark lamp has fully faded in at 1300 ms, just when flash() is first called.
        animate(overlay("vm2_frontyard2_lampoff.jpg", lamp), 300ms).fadeTo(1).after(1000ms);
        Image* green = &overlay("vm2_frontyard2_lampgreen.jpg", lamp);
        Image* red = &overlay("vm2_frontyard2_lampred.jpg", lamp);
        Image* blue = &overlay("vm2_frontyard2_lampblue.jpg", lamp);
        Image* yellow = &overlay("vm2_frontyard2_lampyellow.jpg", lamp);
        whileAlive.after(1300ms, [this, code = LampCode{green, yellow, red, red, blue, blue}] { flash(code); });
    }

    void flash(const LampCode& code) {
        Duration time = 0ms;
        // A colour gets a slot of 800 ms: it lights from 200 to 300 ms and fades from 400 to 1000
        // ms. The fade thus ends 200 ms into the next slot, just as the next colour lights, so red
        // twice running reads as two flashes.
        for (Image* color : code) {
            whileAlive.animate(*color, 100ms).fadeTo(1).after(time + 200ms).then([this] {
                playSFX("vm2_sfx_flashing_lamp", 0.2);
            });
            whileAlive.animate(*color, 600ms).fadeTo(0).after(time + 400ms);
            time += 800ms;
        }
        // Six slots make 4800 ms. The code is captured by value, since the parameter may refer to
        // the copy held by the timer that is just finishing.
        whileAlive.after(time, [this, code] { flash(code); });
    }

    void restorePower() {
        // A power cut that the player never saw must not be shown now: it would leave the house dark for good.
        if (gameData.alarmClockGivenToGrandpa) remember(gameData.frontYardLightsOutShown);
        remember(gameData.housePowerPhase, houseLit);

        switchLights(true);
        // switchLights() is done at 3200 ms, so the finished picture stays up for another 500 ms.
        after(3700ms, [this] {
            hud.changeHUDtoGame();
            leave(vm2_backhallway);
        }).holdingBusy();
    }

    void cutPower() {
        remember(gameData.housePowerPhase, houseDark);

        switchLights(false);
        // The music starts just as the last light has gone out.
        after(3200ms, [this] { playMusic({4, 5, 10}); });
        after(3700ms, [this] {
            hud.changeHUDfromGameToMenu();
            leave(vm2_closeup_grandpa3);
        }).holdingBusy();
    }

    /// One by one, the last a beat late. They go out in the opposite order to that in which they come on.
    void switchLights(bool on) {
        // The 2100 ms below and the delays in both callers are fixed numbers that match fourteen
        // lights, so they must be adjusted if the table grows or shrinks.
        constexpr int last = lightPlaces.size() - 1;
        for (int index = 0; index <= last; ++index) {
            // Pictures are numbered from 1, places from 0. Lights that are about to go out are
            // built already shown.
            Image& light = overlay(fmt::format("vm2_frontyard2_poweron{}.jpg", index + 1), lightPlaces.at(index), !on);
            const int turn = on ? index : last - index;
            // Turn 0 begins at 1000 ms and turn 12 at 2800 ms; turn 13 waits until 3100 ms instead
            // of 2950 ms.
            animate(light, 100ms).fadeTo(on ? 1 : 0).after(1000ms + (turn == last ? 2100ms : turn * 150ms));
        }
    }
};

} // namespace

std::unique_ptr<Scene> makeFrontYard2(Game& game) { return std::make_unique<FrontYard2>(game); }

} // namespace vellmoor
