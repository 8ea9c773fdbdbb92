/*
 * Shows the cellar as the story flags have it and, when the ray is charging on arrival, plays its
 * one shot. The shot is a chain in which each stage starts the next as its last animation ends:
 * takeAim, fire, shrinkKey, coolDown. The flag for the shrunken key is set before the chain
 * begins, so the pictures are left to catch up with the story.
 */
#include "scenes/back/ShrinkRayPower.hpp"

namespace vellmoor {
namespace {

/// Grandpa's shrink ray stands here, and fires once: at the key to the city.
class StormCellar : public Room {
public:
    explicit StormCellar(Game& game) : Room(game, "vm2_stormcellar_bg.jpg", MapLocation::stormCellar) {
        smoke.anchor = {0.5, 1};
        if (shrinkRayIsCharging(gameData)) {
            // Has to come after the member pictures are made and before the hotspots are. The
            // pictures have then still been built with the big key and without soot, ready for the
            // show, while the ray and its controls are no longer offered.
            remember(gameData.cityKeyShrunk);
            after(500ms, [this] { takeAim(); }).holdingBusy();
        }

        tire.named("tire").onTouch([this](const Touch&) {
            // The busy test comes first, so during the shot the tire is not taken. The handler
            // answers true either way.
            if (!engine.busy && takeItem(gameData.cellarTireTaken, invTire, Text::tireTaken)) tire.hide();
            return true;
        });
        if (!gameData.brokenTrophyTaken) zoomIn("trophy", {120, 360}, {180, 180}, vm2_closeup_trophybox);
        if (!gameData.shrunkenKeyTaken) zoomIn("key", {100, 120}, {180, 180}, vm2_closeup_keytothecity);
        if (!gameData.filmReelTaken) zoomIn("shelf", {295, 220}, {150, 400}, vm2_closeup_dustyshelf);
        exit("wayOut", {470, 180}, {180, 500}, {vm2_backyard});
        hotspot("ray", machine, {220, 340}).onTap([this] {
            if (!gameData.cityKeyShrunk) leave(vm2_closeup_shrinkray, zoomAndFade(machine));
        });
        if (!gameData.cityKeyShrunk) zoomIn("controls", {860, 380}, {220, 340}, vm2_closeup_potatocontrols);
    }

private:
    static constexpr Vec2 machine{640, 380};
    static constexpr Vec2 beamCentre{410, 156};

    void takeAim() {
        // Lasts through the 3000 ms of aiming and the 2000 ms in which fire changes the key.
        rumble(*this, 0.01, 5000ms);
        animate(coils, 3000ms).fadeTo(1).holdingBusy().then([this] { fire(); });
        // Three turns of 1000 ms each fill the 3000 ms that the coils take to light up, so the ray
        // comes to rest at 39 degrees just as it fires.
        animate(ray, 1000ms).rotateTo(60).ease(Ease::inOutElastic);
        animate(ray, 1000ms).rotateTo(-10).after(1000ms).ease(Ease::inOutElastic);
        animate(ray, 1000ms).rotateTo(39).after(2000ms).ease(Ease::inOutElastic);
    }

    void fire() {
        overlay(beam, "vm2_stormcellar_beam1.jpg", beamCentre, true);
        Duration start = 0ms;
        for (const auto* arc :
             {"vm2_stormcellar_beam2.jpg", "vm2_stormcellar_beam3.jpg", "vm2_stormcellar_beam4.jpg"}) {
            crackle(overlay(beam, arc, beamCentre), start);
            start += 200ms;
        }
        animate(bigKey, 2000ms).fadeTo(0);
        animate(glowingKey, 2000ms).fadeTo(1).holdingBusy().then([this] { shrinkKey(); });
    }

    /// Goes on until the beam is taken away.
    void crackle(Image& arc, Duration delay) {
        animate(arc, 100ms).fadeTo(1).after(delay);
        // An arc is lit for 200 ms and waits 400 ms, a round of 600 ms. With starts at 0, 200 and
        // 400 ms, the three arcs light up in turn without overlapping.
        animate(arc, 100ms).fadeTo(0).after(delay + 100ms).then([this, &arc] { crackle(arc, 400ms); });
    }

    void shrinkKey() {
        // Takes the steady beam and the arcs away together, which is also what ends the crackling.
        beam.clear();
        animate(soot, 1000ms).fadeTo(1).after(500ms);
        animate(glowingKey, 1500ms).xTo(105).scaleTo(0.2).ease(Ease::inOutElastic);
        // Once shrunk, the key turns upside down by way of a negative y scale, while it is already
        // falling. The fall ends last, at 3000 ms, and so leads on to coolDown.
        animate(glowingKey, 500ms).scaleTo({0.2, -0.2}).after(1500ms);
        animate(glowingKey, 1500ms).yTo(152).after(1500ms).ease(Ease::outBounce).holdingBusy().then([this] {
            coolDown();
        });
    }

    void coolDown() {
        // The little key is there before the glow fades, so the wall is never without a key.
        littleKey.show();
        animate(glowingKey, 500ms).fadeTo(0);
        animate(smoke, 500ms).fadeTo(1);
        animate(smoke, 1000ms).fadeTo(0).after(1500ms);
    }

    Image& trophy = overlay("vm2_stormcellar_trophy.jpg", {131, 343}, !gameData.brokenTrophyTaken);
    Image& tire = overlay("vm2_stormcellar_tire.jpg", {88, 564}, !gameData.cellarTireTaken);
    Image& dustedShelf = overlay(gameData.filmReelTaken ? "vm2_stormcellar_dust2.jpg" : "vm2_stormcellar_dust1.jpg",
                                 {279, 258}, gameData.dustyShelfDusted);
    Image& bigKey = overlay("vm2_stormcellar_bigkey.jpg", {99, 112}, !gameData.cityKeyShrunk);
    Image& littleKey =
        overlay("vm2_stormcellar_littlekey.jpg", {99, 112}, gameData.cityKeyShrunk && !gameData.shrunkenKeyTaken);
    Image& potato = overlay("vm2_stormcellar_potato.jpg", {867, 362}, gameData.potatoBatteryFitted);
    Image& switchOn = overlay("vm2_stormcellar_switchon.jpg", {918, 402}, shrinkRayIsCharging(gameData));
    Image& coils = overlay("vm2_stormcellar_coils.jpg", {619, 443});
    Group& beam = addGroup();
    Image& glowingKey = overlay("vm2_stormcellar_bigkeyglow.png", {99, 102});
    Image& ray = addImage("vm2_stormcellar_shrinkray.png", {694, 259});
    Image& soot = overlay("vm2_stormcellar_soot.jpg", {761, 393}, gameData.cityKeyShrunk);
    Image& smoke = overlay("vm2_stormcellar_smoke.png", {610, 414});
};

} // namespace

std::unique_ptr<Scene> makeStormCellar(Game& game) { return std::make_unique<StormCellar>(game); }

} // namespace vellmoor
