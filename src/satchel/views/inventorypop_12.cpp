/*
 * Lets a fish swim idly in its bowl until it is fed, then plays a show and returns to the idling.
 * Control passes along a chain of callbacks: feed shakes the can, dropFlake brings the fish to the
 * middle, perform sends it round the stars, and dawn starts swimIdly again. The idle swim and the
 * show move the same sprite, so the one must be stopped before the other begins.
 */
#include "engine/Sprite.hpp"
#include "satchel/views/ItemView.hpp"

#include <cmath>

namespace vellmoor {
namespace {

/// The fish's swim to one star. Times are from the flash.
struct Visit {
    // The fish stops beside the star, not on it: the first star is at {208, -167} and the fish
    // halts at {168, -187}, 40 to the left and 20 higher.
    Vec2 star;
    Duration setsOff;
    Duration swims;
    Vec2 to;
    double tilt;
    bool facesLeft;
    // A little before the fish arrives. The first swim ends at 1300 + 1000 = 2300 ms, and its star
    // lights at 2200 ms.
    Duration lights;
};

/// In the order that the magician's hat asks for.
constexpr Visit visits[] = {
    {{208, -167}, 1300ms, 1000ms, {168, -187}, -30, false, 2200ms},
    {{196, 116}, 2400ms, 1500ms, {216, 80}, 70, false, 3800ms},
    {{-180, -176}, 4000ms, 1500ms, {-120, -187}, 50, true, 5200ms},
    {{22, 160}, 5400ms, 1500ms, {30, 120}, 50, false, 6600ms},
    {{-178, 127}, 6800ms, 1500ms, {-120, 100}, 20, true, 8000ms},
};

/// How far the fish swims within its own frames, from the first to the last.
constexpr Vec2 drift{-33, 63};

/// The magic fish in its bowl. Every time that it is fed, the water turns to night and it lights five stars.
class MagicFishView : public ItemView {
public:
    explicit MagicFishView(Game& game) : ItemView(game, invMagicFishSuperItem) {
        // The mask is set on the group, so it covers the water, the night and the stars, but not
        // the fish, the flake or the can, which belong to art.
        bowl.setMask("vm2_superitem_fishbowlmask.jpg");
        // Screen blending leaves the background as it is under black. The fish's sheet is a JPEG,
        // which can't hold transparency.
        flake.blend = fish.blend = Blend::screen;
        hotspot("bowl", {}, sceneArtSize).onTap([this] {
            combine(invMagicFishFood, Text::fishHungry, [this] { feed(); });
        });

        swimIdly({});
        atCleanUp([this] { fish.pause(); });
        loopWhileAlive("vm2_sfx_fish");
    }

private:
    void swimIdly(Vec2 from) {
        fish.position = from;
        fish.play({Sequence::range(1, 89), 5000ms, 1});

        // The root spreads the goals evenly over the ellipse, rather than crowding them in its middle.
        const Vec2 inCircle = Vec2(std::sqrt(engine.random.real(0, 1)), 0).rotated(engine.random.real(0, 360));
        // The ellipse is centred on {0, -60} and reaches 150 sideways and 50 up or down. A draw of
        // 0.25 gives a radius of 0.5, which at angle 0 makes the goal {75, -60}.
        const Vec2 goal = Vec2(0, -60) + inCircle * Vec2(150, 50);
        // The wait and the move add up to the 5000 ms of the frames. The next round starts at the
        // goal plus the drift, because going back to the first frame would otherwise make the fish
        // jump.
        whileAlive.animate(fish, 1920ms).moveTo(goal).ease(Ease::inOutQuad).after(3080ms).then([this, goal] {
            swimIdly(goal + drift);
        });
    }

    void feed() {
        remember(gameData.magicFishFed);

        playSFX("vm2_sfx_feed_fish");
        // The stars of the last show fade until 3000 ms after dawn. If the fish is fed again
        // before then, those fades must not run against these.
        for (Node* lastShow : std::initializer_list<Node*>{&night, &stars}) {
            cancelAnimationsOf(*lastShow);
            animate(*lastShow, 200ms).fadeTo(0);
        }
        // The last pour left the can raised and tilted, so it is put back first.
        can.position = {200, -100};
        can.rotation = 0;
        animate(can, 200ms).fadeTo(1);
        animate(can, 500ms).moveTo({120, -350}).rotateTo(-100).after(200ms);
        animate(can, 100ms).yTo(-340).rotateTo(-110).after(800ms);
        animate(can, 100ms).yTo(-350).rotateTo(-95).after(900ms);
        animate(can, 100ms).yTo(-340).rotateTo(-110).after(1000ms);
        animate(can, 100ms).yTo(-350).rotateTo(-100).after(1100ms).holdingBusy().then([this] { dropFlake(); });
        animate(can, 400ms).fadeTo(0).after(1400ms);
    }

    void dropFlake() {
        flake.position = {50, -300};
        // The timer owns x and the animation owns y, so the flake trembles between 49 and 51 as it
        // sinks. The timer is cancelled when the sinking ends, or it would go on each frame.
        const Timer flutter = eachFrame([this] { flake.position.x = 50 + engine.random.between(-1, 1); });
        animate(flake, 200ms).fadeTo(1);
        animate(flake, 2500ms).yTo(0).ease(Ease::outQuad).then([flutter] { flutter.cancel(); });
        animate(flake, 20ms).fadeTo(0).after(2500ms);

        // Otherwise the idle move would compete for the position, and its callback would start
        // another idle round in the middle of the show.
        cancelAnimationsOf(fish);
        fish.play({Sequence::range(55, 88), 1920ms, Sequence::forever, Sequence::Direction::bounce});
        animate(fish, 2500ms).moveTo({-20, -60}).ease(Ease::inOutQuad);
        animate(fish, 80ms).xTo(0).ease(Ease::inOutQuad).after(2500ms).holdingBusy().then([this] { perform(); });
    }

    void perform() {
        playSFX("vm2_sfx_fishbowl_flash");
        night.show();
        flash.show();
        animate(flash, 1000ms).fadeTo(0).after(200ms);

        constexpr double small = 0.7;
        // Each show adds its own five stars, so those of the last one are cleared away.
        stars.clear();
        stars.show();
        animate(fish, visits[0].swims).scaleTo(small).ease(Ease::inOutQuad).after(visits[0].setsOff);
        for (const Visit& visit : visits) {
            Animation turn = animate(fish, 600ms).rotateTo(visit.tilt).after(visit.setsOff);
            // A negative x scale mirrors the fish, and passing through zero looks like turning
            // round. The first visit leaves this out, as the shrinking above already drives the
            // scale.
            if (&visit != visits) turn.to(fish.scale.x, visit.facesLeft ? -small : small);
            animate(fish, visit.swims).moveTo(visit.to).ease(Ease::inOutQuad).after(visit.setsOff);
            lightStar(visit);
        }
        animate(fish, 600ms).scaleTo(1).rotateTo(0).after(8200ms);
        // Ends at {33, -63}, which allows for the drift in the late frames, so that the fish
        // appears close to where the first frame shows it at {0, 0}.
        animate(fish, 1300ms).moveTo(-drift).ease(Ease::inQuad).after(8200ms).holdingBusy().then([this] { dawn(); });
    }

    void lightStar(const Visit& visit) {
        Image& star = picture(stars, {"vm2_superitem_fishbowl_star.png"}, visit.star, hidden);
        star.blend = Blend::add;
        animate(star, 100ms).fadeTo(1).after(visit.lights).then([this] { playSFX("vm2_sfx_light_star"); });
    }

    void dawn() {
        swimIdly({});
        animate(night, 1000ms).fadeTo(0);
        animate(stars, 1000ms).fadeTo(0).after(2000ms);
    }

    Group& art = addArt(0.8, -60);
    Group& bowl = art.addGroup();
    Image& water = bowl.addImage("vm2_superitem_fishbowl.jpg");
    Image& night = picture(bowl, {"vm2_superitem_fishbowl_stars.jpg"}, {}, hidden);
    Group& stars = bowl.addGroup();
    Image& flash = picture(art, {"vm2_superitem_fishbowl_flash.png"}, {}, hidden);
    Image& flake = picture(art, {"vm2_superitem_fishbowl_flake.png"}, {}, hidden);
    Sprite& fish = art.add<Sprite>({}, Sheet{"vm2_imagesheet_fish.jpg", {208, 198}});
    Image& can = picture(art, {"vm2_superitem_fishbowl_can.png"}, {}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeMagicFishView(Game& game) { return std::make_unique<MagicFishView>(game); }

} // namespace vellmoor
