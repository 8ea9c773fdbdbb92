#include "engine/Emitter.hpp"
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Thin smoke curling up from the wreck, and drifting as it goes.
ParticleType wreckSmoke() {
    return {.picture = "vm2_particles_smoke.png",
            .size = {64, 64},
            .blend = Blend::screen,
            .perSecond = 10,
            .duration = 999000ms,
            .life = 2000ms,
            .radius = 15,
            .weight = -0.2,
            .alpha = 0,
            .fadeIn = 0.8,
            .fadeOut = 1,
            .fadeOutAfter = 750ms,
            .scale = 0.35,
            .scaleVariation = 0.25,
            .scaleChange = 1,
            .rotationVariation = 360,
            .spin = 20};
}

/// Home again, at the night's end: the time machine lies smoking on the lawn, and a news van waits by the road.
class Ending1 : public Room {
public:
    explicit Ending1(Game& game) : Room(game, "vm2_ending1_bg.jpg", MapLocation::frontYard1) {
        hear(crickets, 0.7);
        loopWhileAlive("vm2_sfx_crashed_timemachine");
        addClouds(*this, {.mask = "vm2_ending1_cloudmask.jpg"});
        smoke.start();
        atCleanUp([this] { smoke.clear(); });

        describe("wreck", {95, 320}, {420, 726}, Text::crashedTimeMachine);
        hotspot("path", {680, 265}, {750, 750}).onTap([this] { walkUpTheYard(); });
        describe("newsVan", {800, 320}, {510, 800}, Text::newsVan).corners = {.topLeft = {180, 0},
                                                                              .bottomLeft = {-40, -200}};
        describe("machineTop", {350, 225}, {90, 140}, Text::crashedTimeMachine);

        playMusic({1, 2, 3});
        beginStoryPhase(StoryPhase::crashLanded);
    }

private:
    /// The smoke thins away behind the player first.
    void walkUpTheYard() {
        animate(smokeLayer, 300ms).fadeTo(0).holdingBusy().then([this] {
            playSFX("vm2_sfx_stone_footsteps");
            leave(vm2_ending2);
        });
    }

    Group& smokeLayer = addGroup();
    Emitter& smoke = smokeLayer.add<Emitter>({300, 250}, std::vector<ParticleType>{wreckSmoke()});
};

} // namespace

std::unique_ptr<Scene> makeEnding1(Game& game) { return std::make_unique<Ending1>(game); }

} // namespace vellmoor
