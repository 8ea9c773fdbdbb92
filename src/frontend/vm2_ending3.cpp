#include "frontend/Flashbulbs.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

constexpr Press porchPress{.left = 0, .right = 1136, .top = 380, .bottom = 726, .flare = 1, .loudness = 1};

/// The porch, in a storm of flashbulbs. The Commissioner swings his watch: the deed, or the house comes down.
class Ending3 : public Room {
public:
    explicit Ending3(Game& game) : Room(game, "vm2_ending3_bg.jpg", MapLocation::frontOfHouse) {
        watch.anchor = {0.5, 0};
        watch.rotation = -5;
        for (Node* light : std::to_array<Node*>({&wash, &leftFlare, &rightFlare})) {
            light->hide();
            static_cast<Shape*>(light)->blend = Blend::add;
        }

        exit("frontDoor", {230, 220}, {220, 400}, {vm2_ending4, fade, "vm2_sfx_porch_steps"});
        hotspot("commissioner", {580, 240}, {250, 380}).onTap([this] {
            useItem(invDeed, Text::commissionerWaiting, [this] { popText(Text::commissionerWantsOwner); });
        });
        wayBack({vm2_ending2, fade, "vm2_sfx_stone_footsteps"});

        leftFlashes.start();
        rightFlashes.start();
        swing(5);
    }

private:
    /// From one side to the other and back, for as long as he waits.
    void swing(double to) {
        whileAlive.animate(watch, 800ms).rotateTo(to).ease(Ease::inOutQuad).then([this, to] { swing(-to); });
    }

    Image& watch = addImage("vm2_ending3_pocketwatch.png", {671, 94});
    Group& press = maskedGroup("vm2_ending3_flashgroupmask.jpg");
    Rectangle& wash = press.addRectangle(sceneCentre, sceneArtSize, white);
    Image& leftFlare = press.addImage("vm2_ending3_flash.jpg");
    Image& rightFlare = press.addImage("vm2_ending3_flash.jpg");
    Flashbulbs leftFlashes{*this, porchPress, leftFlare, wash, 0.2};
    Flashbulbs rightFlashes{*this, porchPress, rightFlare, wash, 0.2};
};

} // namespace

std::unique_ptr<Scene> makeEnding3(Game& game) { return std::make_unique<Ending3>(game); }

} // namespace vellmoor
