/*
 * Shows the foot of the tree as the story's flags have left it, and plays two one-time scenes, the
 * generator's start and the ladder's fall, when their flags call for them on entry. On later
 * visits the same flags lead straight to the end state. The leaves are the one thing that changes
 * by a tap here: blowing them away sets a flag that the ball's spot reads at each tap. The
 * pictures are members, built before the constructor's body arranges them.
 */
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

struct TreeLight {
    Vec2 at;
    /// From the start of the pan up the tree.
    Duration comesOn;
};

// A light's place in this table, counted from 1, is also the number of its picture, so the entries
// can't be reordered freely. The first `lightsInView` of them must be the ones at or below the top
// edge, with y of 0 or more.
constexpr auto treeLights = std::to_array<TreeLight>({
    {{238, 184}, 0ms},
    {{213, 127}, 50ms},
    {{194, 98}, 150ms},
    {{147, 66}, 250ms},
    {{-65, 47}, 500ms},
    {{309, 6}, 700ms},
    {{912, 16}, 1200ms},
    {{682, -172}, 1700ms},
    {{138, -215}, 2500ms},
    {{730, -275}, 3200ms},
    {{436, -509}, 3400ms},
    {{174, -460}, 3600ms},
});
/// The others hang higher up, and are seen only in the pan.
constexpr int lightsInView = 7;
// Also counted from 1: the light at {138, -215}, which comes on at 2500ms.
constexpr int stutteringLight = 9;

/// The foot of the big tree: a drift of leaves, the generator, and the wheel lock that holds the rope ladder.
class BaseOfTree : public Room {
public:
    explicit BaseOfTree(Game& game) : Room(game, "vm2_baseoftree_bg.jpg", MapLocation::baseOfTree) {
        hear(crickets, 0.6);
        hear(sfxAmbientBirds, 0.8, 3000ms, 5000ms);
        // Starts with the leaves whole; blowLeaves runs the wipe's amount down to 0.
        leaves.filter = Filter::linearWipe({-1, 0}, 0.1, 1);
        gust.setMask("vm2_baseoftree_blowingleaves_mask.jpg");
        ladder.anchor = {0.5, 0};
        ladder.setMask("vm2_baseoftree_laddermask.jpg");
        machine.setMask("vm2_baseoftree_generatormask.jpg");
        // One of the two cords shows: the old one, or the starter made of a tied string and a
        // handle.
        oldCord.show(!gameData.generatorPullStringTied);
        starter.show(gameData.generatorPullStringTied);
        cord.anchor = {0.5, 0};
        // The cord's length at rest. It hangs from its top edge, so a change of scale moves only
        // the lower end, and pullCord must bring it back to this same 0.5.
        cord.scale.y = 0.5;
        overlay("vm2_baseoftree_bulldozer.jpg", {840, 413}, hasBulldozer());
        addHotspots();

        if (gameData.generatorRunning) {
            // The pause lets the room be seen before the cord is pulled. Once the start has been
            // shown, the generator simply runs and the lights are on.
            if (firstTime(gameData.generatorStartupShown)) after(1000ms, [this] { pullCord(); }).holdingBusy();
            else showGeneratorRunning();
        }
        if (gameData.woodenWheelLockSolved) {
            if (firstTime(gameData.ropeLadderLowered)) after(500ms, [this] { unrollLadder(); }).holdingBusy();
            else ladder.show();
        }
    }

private:
    static constexpr Vec2 ballSpot{770, 510};
    static constexpr Vec2 starterRest{158, 428};

    [[nodiscard]] bool hasBulldozer() const { return storyPhase() >= StoryPhase::lightsOut; }
    [[nodiscard]] bool ballLiesBare() const { return gameData.treeLeavesBlownAway && !gameData.bowlingBallTaken; }

    void addHotspots() {
        hotspot("leaves", {480, 500}, {1440, 300}).onTap([this] { tapLeaves(); });
        if (!gameData.woodenWheelLockSolved) zoomIn("wheelLock", {307, 294}, {150, 150}, vm2_closeup_woodenwheellock);
        if (!gameData.generatorRunning) zoomIn("generator", {120, 440}, {180, 140}, vm2_closeup_generator);
        // The bulldozer stands where leaves could otherwise be tapped, so the same area gets one
        // meaning or the other.
        if (hasBulldozer()) describe("bulldozer", {758, 386}, {580, 392}, Text::bulldozer);
        else hotspot("farLeaves", {758, 386}, {580, 392}).onTap([this] { tapLeaves(); });
        if (gameData.woodenWheelLockSolved) {
            wayUp("ladder", {460, 400}, {180, 420});
            wayUp("treetop", {400, 40}, {800, 300});
        } else {
            describe("treetop", {400, 40}, {800, 300}, Text::treehouseOutOfReach);
        }
        wayBack({vm2_outsidelab});
        // Lies over the leaves and is there from the start. It lets touches through, so that a tap
        // on covered ground still reaches the leaves, and it acts only once the ball is bare.
        hotspot("bowlingBall", ballSpot, {300, 200}).passesTouch().onTap([this] {
            if (ballLiesBare()) leave(vm2_closeup_bowlingball, zoomAndFade(ballSpot));
        });
    }

    void wayUp(std::string scriptName, Vec2 at, Vec2 size) {
        exit(std::move(scriptName), at, size, {vm2_treehouse, zoomAndFade(at), "vm2_sfx_climb_rope_ladder"});
    }

    void tapLeaves() {
        if (gameData.treeLeavesBlownAway) return;
        // The crunch is for a bare hand; with an item chosen, the tap is a try at using it.
        if (!hud.currentInv()) playSFX("vm2_sfx_crunch_leaves");
        useItem(invLeafBlower, Text::leafPile, [this] { blowLeaves(); });
    }

    void blowLeaves() {
        useUp(invLeafBlower, Hint::blowLeaves, gameData.treeLeavesBlownAway);

        playSFX("vm2_sfx_leafblower");
        // The ball was built hidden if the leaves still lay there, so it is shown now, before the
        // wipe uncovers it.
        ball.show();
        animate(leaves, 2500ms).to(leaves.filter.amount, 0).holdingBusy();
        gust.alpha = 0.5;
        gust.setScale(0.6);
        gust.rotation = -90;
        animate(gust, 2600ms).moveTo({1450, 500}).fadeTo(1).scaleTo(1).rotateTo(90).then([this] { gust.hide(); });
    }

    void unrollLadder() {
        // Starts short and springs to full length. The anchor at its top edge makes it stretch
        // downwards.
        ladder.scale.y = 0.7;
        animate(ladder, 300ms).fadeTo(1);
        animate(ladder, 1500ms).scaleTo(1).ease(Ease::outElastic);
    }

    void pullCord() {
        playSFX("vm2_sfx_start_generator");
        // The pull lasts until 500ms: the cord stretches from 0.5 to 1.9 while the handle goes
        // from 50 to 200, so the two seem joined. From 600ms both go back, and the starter swings
        // to rest.
        animate(starter, 200ms).moveTo({156, 430}).rotateTo(-100).ease(Ease::inQuad);
        animate(cord, 400ms).scaleTo({1, 1.9}).after(100ms).ease(Ease::inQuad);
        animate(handle, 400ms).yTo(200).after(100ms).ease(Ease::inQuad);

        animate(starter, 2500ms).moveTo(starterRest).rotateTo(0).after(600ms).ease(Ease::outElastic);
        animate(cord, 400ms).scaleTo({1, 0.5}).after(600ms);
        animate(handle, 400ms).yTo(50).after(600ms);
        // The pan begins at 1600ms, when cord and handle are back but the starter is still
        // swinging, until 3100ms.
        after(1600ms, [this] { panUpTheTree(); }).holdingBusy();
    }

    /// The view follows the current up into the branches, and comes down again.
    void panUpTheTree() {
        runGenerator();
        // The upper part of the tree is added only for the pan, behind everything else.
        addImage("vm2_baseoftree_bg2.jpg", {480, -406}).toBack();
        animate(*this, 5000ms).yTo(sceneArtSize.y).ease(Ease::inOutQuad);
        // Up by 5000ms, half a second of rest, then down until 10500ms. The last light is on by
        // 3700ms, well before the top is reached.
        animate(*this, 5000ms).yTo(0).after(5500ms).ease(Ease::inOutQuad).holdingBusy();

        for (int number = 1; const TreeLight& spec : treeLights) {
            Image& light = addLight(number);
            animate(light, 100ms).fadeTo(1).after(spec.comesOn);
            // Compares first and counts after, so only light 9 goes on to the stutter: lit at
            // 2600ms, dark at 2650ms, lit again from 2700 to 2800ms.
            if (number++ != stutteringLight) continue;
            animate(light, 50ms).fadeTo(0).after(spec.comesOn + 100ms);
            animate(light, 100ms).fadeTo(1).after(spec.comesOn + 200ms);
        }
    }

    void showGeneratorRunning() {
        runGenerator();
        for (int number = 1; number <= lightsInView; ++number) addLight(number).show();
    }

    void runGenerator() {
        shake(whileAlive, generator, 1);
        loopWhileAlive("vm2_sfx_generator");
    }

    // Numbers run from 1 to 12; `at` throws on one outside the table. The lights are not kept, so
    // each call adds another picture.
    Image& addLight(int number) {
        return overlay(lights, "vm2_baseoftree_lights" + std::to_string(number) + ".jpg", treeLights.at(number - 1).at);
    }

    // The order of these members matters: the generator must exist before the starter is added to
    // it, and the starter before its cord and handle.
    Group& lights = addGroup();
    Image& ball = overlay("vm2_baseoftree_bowlingball.jpg", {777, 520}, ballLiesBare());
    Image& leaves = overlay("vm2_baseoftree_leaves.jpg", {480, 555}, !gameData.treeLeavesBlownAway);
    Image& gust = overlay("vm2_baseoftree_blowingleaves.jpg", {-350, 600});
    Image& ladder = overlay("vm2_baseoftree_ladder.jpg", {536, 122});
    Group& generator = addGroup();
    Image& machine = generator.addImage("vm2_baseoftree_generator.jpg", {120, 450});
    Image& oldCord = generator.addImage("vm2_baseoftree_pullstring1.png", {159, 445});
    Group& starter = generator.addGroup(starterRest);
    Image& cord = starter.addImage("vm2_baseoftree_pullstring2.png");
    Image& handle = starter.addImage("vm2_baseoftree_handle.png", {0, 50});
};

} // namespace

std::unique_ptr<Scene> makeBaseOfTree(Game& game) { return std::make_unique<BaseOfTree>(game); }

} // namespace vellmoor
