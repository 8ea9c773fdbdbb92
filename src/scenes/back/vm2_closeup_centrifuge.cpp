/*
 * Plays a cutscene that takes no input and ends in the lab. The constructor waits two seconds,
 * then dropBlender() draws the hands back and lets the blender fall; the end of the glow's fade-in
 * calls throwLightning(), which runs through the table of bolts and schedules the exit.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

// Times count from the call of throwLightning(): a 50 ms fade-in begins at strikes, and a fade-out
// lasting afterglow begins at dies.
struct Bolt {
    std::string_view picture;
    Vec2 at;
    Duration strikes;
    Duration dies;
    Duration afterglow;
};

// The last entry must also be the last to go dark, since the exit is timed from it alone: 1500 +
// 400 = 1900 ms, when the fourth bolt has been gone since 1300 ms.
constexpr auto bolts = std::to_array<Bolt>({
    {"vm2_closeup_centrifuge_lightning1.jpg", {733, 261}, 0ms, 300ms, 100ms},
    {"vm2_closeup_centrifuge_lightning2.jpg", {733, 209}, 400ms, 600ms, 100ms},
    {"vm2_closeup_centrifuge_lightning3.jpg", {733, 111}, 700ms, 900ms, 100ms},
    {"vm2_closeup_centrifuge_lightning4.jpg", {295, 176}, 1000ms, 1200ms, 100ms},
    {"vm2_closeup_centrifuge_lightning5.jpg", {295, 116}, 1300ms, 1500ms, 400ms},
});

/// Grandpa drops the blender into his centrifuge, which glows and throws lightning.
class Centrifuge : public CloseUp {
public:
    explicit Centrifuge(Game& game) : CloseUp(game, "vm2_closeup_centrifuge_bg.jpg") {
        hear(labHum, 0.3); // The lab's level.
        socket.setMask("vm2_closeup_centrifuge_blendergroupmask.jpg", sceneCentre);
        blender.setMask("vm2_closeup_centrifuge_blendermask.jpg");
        after(2000ms, [this] { dropBlender(); }).holdingBusy();
    }

private:
    void dropBlender() {
        playSFX("vm2_sfx_place_blender");
        withdraw(leftHand, {45, 410});
        withdraw(rightHand, {956, 430});
        animate(blender, 1000ms).yTo(307).after(500ms).ease(Ease::outBounce);
        // The blender waits 500 ms and falls for 1000 ms, so a delay of 1500 ms starts the glow
        // just as it comes to rest.
        animate(glow, 500ms).fadeTo(1).after(1500ms).holdingBusy().then([this] { throwLightning(); });
    }

    // The fade starts halfway through the move, and both end at 800 ms.
    void withdraw(Image& hand, Vec2 to) {
        animate(hand, 800ms).moveTo(to).ease(Ease::inOutQuad);
        animate(hand, 400ms).fadeTo(0).after(400ms);
    }

    void throwLightning() {
        for (const Bolt& bolt : bolts) {
            Image& lightning = overlay(bolt.picture, bolt.at);
            animate(lightning, 50ms).fadeTo(1).after(bolt.strikes);
            animate(lightning, bolt.afterglow).fadeTo(0).after(bolt.dies);
        }
        after(bolts.back().dies + bolts.back().afterglow, [this] { leave(vm2_lab1); }).holdingBusy();
    }

    Image& leftHand = addImage("vm2_closeup_centrifuge_lefthand.png", {145, 370});
    Image& rightHand = addImage("vm2_closeup_centrifuge_righthand.png", {856, 390});
    Group& socket = addGroup();
    Image& blender = socket.addImage("vm2_closeup_centrifuge_blender.jpg", {517, 220});
    Image& glow = overlay("vm2_closeup_centrifuge_glow.jpg", {499, 320});
};

} // namespace

std::unique_ptr<Scene> makeCentrifuge(Game& game) { return std::make_unique<Centrifuge>(game); }

} // namespace vellmoor
