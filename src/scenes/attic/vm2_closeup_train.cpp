#include "scenes/attic/TrainRoomBeam.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The toy train up close, on its track across the attic floor: a red tin engine, a boxcar with its door slid open
/// and a key hanging inside, and a caboose. While the house has power it clatters past every few seconds, too fast
/// to reach into; while the laser lights the crossing it stands there, with the boxcar right in front of the player.
class ToyTrain : public CloseUp {
public:
    explicit ToyTrain(Game& game) : CloseUp(game, "vm2_closeup_train_bg{}.jpg") {
        if (gameData.laserStarterPowered) hear("vm2_sfx_laser", 0.6);
        if (crossingLit) hear("vm2_sfx_railroad_crossing", 0.2);

        masked(engineCar, "vm2_closeup_train_enginemask.jpg");
        masked(boxcar, "vm2_closeup_train_boxcarmask.jpg");
        masked(caboose, "vm2_closeup_train_caboosemask.jpg");
        rod.anchor = {0, 0.5};

        if (!housePowered()) train.position.x = 100;
        else if (crossingLit) stopAtTheCrossing();
        else run();

        hotspot("trigger1", sceneCentre, sceneArtSize).onTap([this] {
            // The crossing comes first: even in the dark, with the boxcar out of sight, the key can be had.
            if (crossingLit) {
                if (!gameData.fishFoodKeyTaken) takeKey();
            } else popText(housePowered() ? Text::trainTooFast : Text::trainInDark);
        });
    }

private:
    static constexpr double outOfSightLeft = -500;
    static constexpr double outOfSightRight = 2600;
    /// Where the boxcar stands in the middle of the view.
    static constexpr double boxcarInFront = 1250;
    /// Where the train stood in the room when it was held at the crossing.
    static constexpr double atTheCrossing = 400;

    // Stopped at the crossing. It stood there already as the view opened, or it rolls in and brakes; it was braking
    // already in the room if it had got no further than the crossing.
    void stopAtTheCrossing() {
        const double cameFrom = gameData.toyTrainXAtCloseUp;
        if (cameFrom == atTheCrossing) {
            train.position.x = boxcarInFront;
            return;
        }
        if (cameFrom > atTheCrossing) playSFX("vm2_sfx_train_stop");
        train.position.x = outOfSightLeft;
        const Timer rolling = whileAlive.eachFrame([this, lastX = outOfSightLeft]() mutable {
            turnWheels((train.position.x - lastX) * degreesPerUnit);
            lastX = train.position.x;
        });
        animate(train, 2500ms).xTo(boxcarInFront).ease(Ease::outQuad).holdingBusy().then([rolling] {
            rolling.cancel();
        });
    }

    // The train runs for as long as the view is open: a pass, a pause of four seconds out of sight, another pass.
    void run() {
        whileAlive.eachFrame([this] { clatter(); });
        pass();
    }

    void pass() {
        playSFX("vm2_sfx_train", 0.5);
        train.position.x = outOfSightLeft;
        whileAlive.animate(train, 4000ms).xTo(outOfSightRight).then([this] {
            train.position.x = outOfSightLeft;
            whileAlive.after(4000ms, [this] { pass(); });
        });
    }

    /// A frame of the running train: it shakes on the rails and its wheels turn, the rod staying level between them.
    void clatter() {
        Random& random = engine.random;
        carrier.position = {static_cast<double>(random.between(-1, 1)), static_cast<double>(random.between(-1, 1))};
        turnWheels(5);
    }

    void turnWheels(double degrees) {
        for (Node* wheel : std::initializer_list<Node*>{&driveRod, &frontDriver, &pony1, &pony2})
            wheel->rotation += degrees;
        rod.rotation -= degrees;
    }

    void takeKey() {
        markHintDone(Hint::takeKeyFromTrain);
        if (takeItem(gameData.fishFoodKeyTaken, invMagicFishFoodKey, Text::fishFoodKeyTaken)) key.hide();
    }

    /// As far as a running train's wheels turn in a frame for the way it goes in that frame.
    static constexpr double degreesPerUnit = 5.0 / ((outOfSightRight - outOfSightLeft) / 240);

    const bool crossingLit = TrainRoomBeam::of(gameData).lightsTheCrossing();

    Group& carrier = maskedGroup("vm2_closeup_train_traingroupmask.jpg");
    Group& train = carrier.addGroup({outOfSightLeft, 388});
    Image& engineCar = overlay(train, "vm2_closeup_train_engine.jpg", {0, 0}, true);
    Image& frontDriver = overlay(train, "vm2_closeup_train_redwheel.png", {-31, 110}, true);
    Group& driveRod = train.addGroup({-196, 110});
    Image& rearDriver = overlay(driveRod, "vm2_closeup_train_redwheel.png", {0, 0}, true);
    // Pinned to the rear wheel's crank, 20 from its hub.
    Image& rod = overlay(driveRod, "vm2_closeup_train_rod1.png", {20, 0}, true);
    Image& pony1 = overlay(train, "vm2_closeup_train_graywheel.png", {141, 143}, true);
    Image& pony2 = overlay(train, "vm2_closeup_train_graywheel.png", {273, 143}, true);
    Image& boxcar = overlay(train, "vm2_closeup_train_boxcar.jpg", {-730, 25}, true);
    Image& key = overlay(train, "vm2_closeup_train_key.jpg", {-755, 15}, !gameData.fishFoodKeyTaken);
    Image& caboose = overlay(train, "vm2_closeup_train_caboose.jpg", {-1325, 20}, true);
};

} // namespace

std::unique_ptr<Scene> makeToyTrain(Game& game) { return std::make_unique<ToyTrain>(game); }

} // namespace vellmoor
