/*
 * Sets two runs of camera flashes going over a still porch picture. Both runs draw through one
 * masked group and share a single white wash, while each has a flare of its own. Pressing on leads
 * through `goOn` to the next scene.
 */
#include "frontend/ClosingScene.hpp"
#include "frontend/Flashbulbs.hpp"

namespace vellmoor {
namespace {

constexpr Press press{.left = 0, .right = 1136, .top = 380, .bottom = 726, .flare = 1, .loudness = 1};

/// On the porch, Grandpa shows the Commissioner the deed, and the press cannot get enough of it.
class Ending8 : public ClosingScene {
public:
    explicit Ending8(Game& game) : ClosingScene(game, 3500ms) {
        // The button belongs to the base class and so is older than the picture and the crowd,
        // which would otherwise cover it.
        button.toFront();
        crowd.setMask("vm2_ending8_flashgroupmask.jpg", sceneCentre);
        for (Shape* light : std::to_array<Shape*>({&wash, &leftFlare, &rightFlare})) {
            light->hide();
            light->blend = Blend::add;
        }
        leftFlashes.start();
        rightFlashes.start();
    }

private:
    void goOn() override { leave(vm2_ending9); }

    Image& picture = addImage("vm2_ending8_bg.jpg", sceneCentre, sceneArtSize);
    Group& crowd = addGroup();
    Rectangle& wash = crowd.addRectangle(sceneCentre, sceneArtSize, white);
    Image& leftFlare = crowd.addImage("vm2_ending3_flash.jpg");
    Image& rightFlare = crowd.addImage("vm2_ending3_flash.jpg");
    // Declared after the flares and the wash, since it is handed references to them.
    Flashbulbs leftFlashes{*this, press, leftFlare, wash, 0.2};
    Flashbulbs rightFlashes{*this, press, rightFlare, wash, 0.2};
};

} // namespace

std::unique_ptr<Scene> makeEnding8(Game& game) { return std::make_unique<Ending8>(game); }

} // namespace vellmoor
