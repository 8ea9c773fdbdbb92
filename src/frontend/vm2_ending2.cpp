#include "frontend/Flashbulbs.hpp"
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Halfway up the yard: far off on the porch the press is already at work, a flash at a time.
class Ending2 : public Room {
public:
    explicit Ending2(Game& game) : Room(game, "vm2_ending2_bg.jpg", MapLocation::frontYard2) {
        hear(crickets, 0.4);
        flare.blend = Blend::add;
        flare.hide();
        addClouds(*this, {.mask = "vm2_frontyard2_cloudmask.jpg", .x = 680, .y = 250});

        exit("house", sceneCentre, sceneArtSize, {vm2_ending3});
        wayBack({vm2_ending1, fade, "vm2_sfx_stone_footsteps"});

        flashes.start();
    }

private:
    Image& spill = addImage("vm2_ending2_flash2.jpg", {654, 318});
    Group& crowd = maskedGroup("vm2_ending2_flashgroupmask.jpg");
    Image& flare = crowd.addImage("vm2_ending2_flash1.jpg");
    Flashbulbs flashes{
        *this, {.left = 610, .right = 700, .top = 330, .bottom = 350, .flare = 0.5, .loudness = 0.2}, flare, spill, 1};
};

} // namespace

std::unique_ptr<Scene> makeEnding2(Game& game) { return std::make_unique<Ending2>(game); }

} // namespace vellmoor
