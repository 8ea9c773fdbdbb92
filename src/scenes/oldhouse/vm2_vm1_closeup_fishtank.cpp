#include "scenes/oldhouse/FishTank.hpp"

namespace vellmoor {
namespace {

/// The tank seen close, as if with a face against the glass.
constexpr TankView upClose{
    .fishScale = 1,
    .fishStart = {600, 320},
    .swimCentre = {740, 180},
    .swimRadii = {150, 50},
    .restartOffset = {-33, 63},
    .knobRest = {224, 100},
    .knobScale = 1,
    .knobBlend = Blend::normal,
    .knobWobble = 8,
    .shallowestDip = 5,
    .deepestDip = 60,
    .bubblesAt = {600, 520},
    .bubbleSize = {20, 18},
    .bubbleSpeed = 100,
    .bubbleSpeedVariation = 150,
    .bubbleRadius = 10,
    .bubbleArea = Bounds::around(sceneCentre, sceneArtSize),
};

constexpr Vec2 knobInTheChest{224, 580};

/// The old bedroom's fish tank, close. The magic fish is poured in from its bowl; once the headboard's ornament has
/// pulled the wire, the little chest on the gravel throws its lid back and the microwave knob floats up out of it.
class OldFishTank : public CloseUp {
public:
    explicit OldFishTank(Game& game) : CloseUp(game, "vm2_vm1_closeup_fishtank_bg.jpg") {
        hear("vm2_vm1_sfx_bubbles");
        // The water moves; the glass, the gravel and the chest stay still.
        background.filter = Filter::wobble(8);
        masked(addImage("vm2_vm1_closeup_fishtank_bg.jpg", sceneCentre, sceneArtSize),
               "vm2_vm1_closeup_fishtank_fgmask.jpg");
        lid = &masked(overlay("vm2_vm1_closeup_fishtank_openlid.jpg", {224, 496},
                              gameData.headboardOrnamentPlaced && gameData.fishTankChestOpened),
                      "vm2_vm1_closeup_fishtank_openlidmask.jpg");
        fillTheChest();
        tank.addBubbles(*this);
        tank.addFish(*this, {600, -600});
        if (gameData.magicFishInTank) tank.swim();
        addHotspots();
        if (gameData.headboardOrnamentPlaced && !gameData.fishTankChestOpened) openTheChest();
    }

private:
    /// The knob and the bubbles that follow it show only once they have left the chest.
    void fillTheChest() {
        Group& chest = maskedGroup("vm2_vm1_closeup_fishtank_chestmask.jpg");
        Image& knob = tank.addKnob(chest, knobInTheChest);
        knob.rotation = 180;
        column = &chest.addImage("vm2_vm1_closeup_fishtank_chestbubbles.jpg", {224, 780 - columnHeight * 0.8 / 2});
        column->blend = Blend::add;
        column->setScale(0.8);
        column->hide();
        knobFloats = gameData.fishTankChestOpened && !gameData.microwaveKnobTaken;
        if (knobFloats) tank.bob();
    }

    void addHotspots() {
        everywhere("tank").onTap([this] { tapTank(); });
        hotspot("chest", {230, 520}, {300, 200}).onTap([this] {
            if (!gameData.headboardOrnamentPlaced) describeOrRefuse(Text::tankChestLocked);
        });
        if (knobFloats) addKnobHotspot();
        // Where the knob floats, the fish only has eyes for it.
        if (knobFloats)
            hotspot("fish", {700, 250}, {500, 400}).onTap([this] {
                if (gameData.magicFishInTank) describeOrRefuse(Text::fishAndKnob);
            });
    }

    void tapTank() {
        if (gameData.magicFishInTank) return popText(Text::fishAtHome);
        useItem(invMagicFish, Text::fishTankEmpty, [this] { pour(); });
    }

    /// The fish tumbles from its bowl, rights itself and swims off; the bowl goes back into the satchel empty.
    void pour() {
        markHintDone(Hint::releaseMagicFish);
        playSFX("vm2_vm1_sfx_pour_fish");
        updateInventory(invMagicFish, invEmptyFishbowl);
        remember(gameData.magicFishInTank);
        Sprite& fish = tank.theFish();
        fish.show();
        fish.position = {600, -600};
        fish.rotation = 180;
        whileAlive.animate(fish, 1400ms).moveTo({600, 313}).rotateTo(0).ease(Ease::outQuad).holdingBusy().then([this] {
            tank.swim();
        });
    }

    /// Shown once: the lid flies back in a burst of bubbles and the knob rises to float over the chest.
    void openTheChest() {
        remember(gameData.fishTankChestOpened);
        holdBusyFor(5000ms);
        whileAlive.after(2000ms, [this] { burstOpen(); });
    }

    void burstOpen() {
        playSFX("vm2_vm1_sfx_fishtank_knob");
        Image& knob = tank.theKnob();
        knob.filter = Filter::wobble(8);
        whileAlive.animate(*lid, 200ms).fadeTo(1);
        whileAlive.animate(*column, 200ms).fadeTo(1);
        whileAlive.animate(*column, 2000ms).to(column->scale.x, 1).ease(Ease::outElastic);
        whileAlive.animate(*column, 3000ms).yTo(-100).to(column->scale.y, 3.4).then([this] {
            knobFloats = true;
            addKnobHotspot();
        });
        whileAlive.animate(knob, 200ms).fadeTo(0.8);
        whileAlive.animate(knob, 1500ms).moveTo(upClose.knobRest).rotateTo(0).ease(Ease::outQuad).then([this] {
            tank.bob();
        });
    }

    /// Only a knob that has left the chest can be taken; before then the tank answers beneath.
    void addKnobHotspot() {
        hotspot("knob", {230, 100}, {200, 300}).onTap([this] { takeKnob(); });
    }

    void takeKnob() {
        if (gameData.microwaveKnobTaken) return;
        takeItem(gameData.microwaveKnobTaken, invMicrowaveKnob, Text::microwaveKnobTaken);
        tank.stopBobbing();
        tank.theKnob().hide();
    }

    static constexpr double columnHeight = 240;

    FishTank tank{*this, upClose};
    Image* lid = nullptr;
    Image* column = nullptr;
    bool knobFloats = false;
};

} // namespace

std::unique_ptr<Scene> makeOldFishTank(Game& game) { return std::make_unique<OldFishTank>(game); }

} // namespace vellmoor
