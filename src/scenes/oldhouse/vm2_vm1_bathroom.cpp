#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bathroom off the upstairs hall, the year the house was young: the claw-foot tub along the back wall under its
/// brass faucet, the basin and the old rag dropped on the floor beside it. The tub and the faucet are close-ups of
/// their own until each has given up what it has.
class OldBathroom : public Room {
public:
    explicit OldBathroom(Game& game) : Room(game, "vm2_vm1_bathroom_bg.jpg", MapLocation::oldBathroom) {
        Image& rag = touchableOverlay("rag", "vm2_vm1_bathroom_rag.jpg", {301, 299}, !gameData.oldRagTaken);
        rag.onTap([this, &rag] {
            if (takeItem(gameData.oldRagTaken, invOldRag, Text::oldRagTaken)) rag.hide();
        });
        hotspot("tub", {720, 468}, {600, 200}).onTap([this] {
            if (!gameData.windingKeyTaken) leave(vm2_vm1_closeup_tub);
        });
        // Above the tub, and it keeps the tub's taps away even once the bowl is filled.
        hotspot("faucet", {710, 320}, {150, 150}).onTap([this] {
            if (!gameData.fishbowlFilled) leave(vm2_vm1_closeup_tubfaucet);
        });
        wayBack({vm2_vm1_upstairshall});
    }
};

} // namespace

std::unique_ptr<Scene> makeOldBathroom(Game& game) { return std::make_unique<OldBathroom>(game); }

} // namespace vellmoor
