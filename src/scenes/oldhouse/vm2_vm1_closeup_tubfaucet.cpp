#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The tub's brass faucet, close. Turned by an empty hand it only runs for a while; held under it, the empty fishbowl
/// fills, and the water rises in the bowl.
class TubFaucet : public CloseUp {
public:
    explicit TubFaucet(Game& game) : CloseUp(game, "vm2_vm1_closeup_tubfaucet_bg.jpg") {
        for (Image* copy : {&lowerStream, &upperStream}) {
            copy->anchor = {0.5, 1};
            masked(*copy, "vm2_vm1_closeup_tubfaucet_watermask.jpg");
        }
        restStream();
        // Still until the handle is turned.
        intoTub.hide();
        risingWater.anchor = {0.5, 1};
        risingWater.alpha = 0.8;
        risingWater.blend = Blend::add;
        masked(risingWater, "vm2_vm1_closeup_tubfaucet_risingwatermask.jpg");
        everywhere("faucet").onTap([this] {
            if (!gameData.fishbowlFilled)
                useItem(
                    invEmptyFishbowl, [this] { runWater(); }, [this] { fillBowl(); });
        });
    }

private:
    static constexpr double streamX = 405;
    static constexpr double lowerAtRest = 400;
    static constexpr double streamHeight = 1024;
    static constexpr Duration pour = 2000ms;

    Image& fishbowl = overlay("vm2_vm1_closeup_tubfaucet_fishbowl.jpg", {399, 503});
    Group& intoTub = maskedGroup("vm2_vm1_closeup_tubfaucet_watergroupmask.jpg");
    Image& lowerStream = overlay(intoTub, "vm2_vm1_closeup_tubfaucet_water.jpg", {}, true);
    Image& upperStream = overlay(intoTub, "vm2_vm1_closeup_tubfaucet_water.jpg", {}, true);
    Group& intoBowl = maskedGroup("vm2_vm1_closeup_tubfaucet_watergroup2mask.jpg");
    Group& rising = maskedGroup("vm2_vm1_closeup_tubfaucet_risingwatergroupmask.jpg");
    Image& risingWater = overlay(rising, "vm2_vm1_closeup_tubfaucet_risingwater.jpg", {streamX, 842}, true);
    Image& handle = overlay("vm2_vm1_closeup_tubfaucet_handle.jpg", {449, 117});

    /// The stream is two lengths of water, one above the other, that slide down through its mask together.
    void restStream() {
        lowerStream.position = {streamX, lowerAtRest};
        upperStream.position = {streamX, lowerAtRest - streamHeight};
    }

    /// Both lengths fall twice their height, so that water pours for the whole of the time.
    void runStream(Group& stream) {
        restStream();
        stream.alpha = 0;
        animate(stream, 200ms).fadeTo(1);
        for (Image* copy : {&lowerStream, &upperStream}) animate(*copy, pour).moveBy({0, 2 * streamHeight});
    }

    /// The handle turns back: the last of the water runs out of the picture as the stream fades.
    void stopStream(Group& stream) {
        animate(stream, 200ms).fadeTo(0);
        lowerStream.position.y = lowerAtRest;
        for (Image* copy : {&lowerStream, &upperStream}) animate(*copy, pour / 2).moveBy({0, streamHeight});
        animate(handle, 200ms).after(200ms).fadeTo(0);
    }

    void runWater() {
        playSFX("vm2_vm1_sfx_run_faucet");
        holdBusyFor(2400ms);
        animate(handle, 200ms).fadeTo(1);
        runStream(intoTub);
        after(pour, [this] { stopStream(intoTub); });
    }

    /// The bowl is saved as filled in the tap; its icon in the satchel changes only as the water reaches the brim.
    void fillBowl() {
        markHintDone(Hint::fillFishbowl);
        playSFX("vm2_vm1_sfx_fill_fishbowl");
        updateInventory(invEmptyFishbowl, invFishbowlFilledWithWater, 2800ms);
        after(2800ms, [this] { playSFX("sfx_takeitem"); });
        remember(gameData.fishbowlFilled);
        holdBusyFor(3000ms);

        animate(fishbowl, 200ms).fadeTo(1);
        animate(handle, 200ms).after(200ms).fadeTo(1);
        after(400ms, [this] { pourIntoBowl(); });
    }

    void pourIntoBowl() {
        for (Image* copy : {&lowerStream, &upperStream}) copy->moveInto(intoBowl);
        runStream(intoBowl);
        animate(risingWater, 1000ms).after(500ms).yTo(720).rotateTo(-2).ease(Ease::inQuad);
        animate(risingWater, 2000ms).after(1500ms).yTo(680).rotateTo(0).ease(Ease::outElastic);
        after(pour, [this] {
            stopStream(intoBowl);
            animate(rising, 200ms).fadeTo(0);
            animate(fishbowl, 200ms).after(400ms).fadeTo(0);
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeOldTubFaucet(Game& game) { return std::make_unique<TubFaucet>(game); }

} // namespace vellmoor
