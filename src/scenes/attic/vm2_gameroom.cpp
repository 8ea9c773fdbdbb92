#include "scenes/attic/SlotMachine.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

constexpr Vec2 poolTableSpot{420, 370};
constexpr Vec2 ballReturnSpot{270, 500};
constexpr Vec2 slotMachineSpot{170, 230};
constexpr Vec2 hatSpot{860, 220};
constexpr Vec2 handkerchiefSpot{785, 396};

/// Grandpa's pride, through the turning room's glass-knobbed door: a pool table under its long lamp, the ball return
/// at its foot with a hand drill left on it, a slot machine in the corner and a magician's top hat on its stand. The
/// room shows what the machine, the hat and the table have come to.
class GameRoom : public Room {
public:
    explicit GameRoom(Game& game) : Room(game, "vm2_gameroom_bg{}.jpg", MapLocation::gameRoom) {
        showTheSlotMachine();
        overlay(powered("vm2_gameroom_drill{}.jpg"), {271, 506}, !gameData.handDrillTaken);
        showTheBalls();
        showTheHat();
        addHotspots();
    }

private:
    /// The lamps answer the coins in either light; the bucket stands out only under the lamps.
    void showTheSlotMachine() {
        const int coins = gameData.slotMachineCoins;
        const bool paidOut = gameData.slotMachinePaidOut;
        // The reels stay on the line that paid out.
        overlay("vm2_gameroom_reels.jpg", {138, 206}, paidOut);
        overlay("vm2_gameroom_lights1.jpg", {179, 182}, coins == 1 && !paidOut);
        overlay("vm2_gameroom_lights2.jpg", {179, 182}, SlotCoins::allIn(coins) && !paidOut);
        overlay("vm2_gameroom_bucket1.jpg", {186, 274}, housePowered() && !paidOut);
        overlay("vm2_gameroom_bucket2.jpg", {186, 274}, housePowered() && paidOut && !gameData.coinBucketTaken);
    }

    /// In the dark the felt shows no balls at all, loose or racked.
    void showTheBalls() {
        const bool lit = housePowered();
        looseBalls = &overlay("vm2_gameroom_billiardballs.jpg", {513, 366}, lit && !gameData.billiardBallsRacked);
        rackedBalls = &overlay("vm2_gameroom_rackedballs.jpg", {488, 363}, lit && gameData.billiardBallsRacked);
    }

    void showTheHat() {
        handkerchief = &overlay("vm2_gameroom_handkerchief.jpg", handkerchiefSpot, handkerchiefOnTheFloor());
        const bool bunnyOut = gameData.hatBunnyAppeared;
        overlay("vm2_gameroom_bunny1.jpg", {858, 223}, bunnyOut && !gameData.bunnyScrewdriverTaken);
        overlay("vm2_gameroom_bunny2.jpg", {858, 223}, bunnyOut && gameData.bunnyScrewdriverTaken);
    }

    [[nodiscard]] bool handkerchiefOnTheFloor() const {
        return gameData.hatHandkerchiefPulled && !gameData.gameRoomHandkerchiefTaken;
    }

    void addHotspots() {
        // The felt runs away from the eye towards the hat, so the table's far corner reaches x 790.
        Rectangle& table = hotspot("poolTable", poolTableSpot, {500, 200});
        table.corners = {.topLeft = {400, 40}, .bottomLeft = {90, -60}, .bottomRight = {-70, 0}, .topRight = {120, 45}};
        table.onTap([this] { tapTable(); });
        hotspot("ballReturn", ballReturnSpot, {150, 100}).onTap([this] {
            if (!gameData.handDrillTaken) leave(vm2_closeup_ballreturn, zoomAndFade(ballReturnSpot));
        });
        hotspot("slotMachine", slotMachineSpot, {200, 200}).onTap([this] { tapSlotMachine(); });
        hotspot("hat", hatSpot, {200, 250}).onTap([this] { tapHat(); });
        if (handkerchiefOnTheFloor()) addHandkerchief();
        wayBack({vm2_turningroom});
    }

    void tapTable() {
        if (!gameData.billiardBallsRacked)
            useItem(invBilliardRack, Text::billiardBallsLoose, [this] { rackTheBalls(); });
        else if (!gameData.rackedBallsViewed) leave(vm2_closeup_billiardballs, zoomAndFade(poolTableSpot));
        else if (hud.currentInv()) hud.popWrongItemText();
    }

    void rackTheBalls() {
        useUp(invBilliardRack, Hint::rackBilliardBalls, gameData.billiardBallsRacked);
        playSFX("vm2_sfx_rack_balls");
        looseBalls->hide();
        rackedBalls->show(housePowered());
    }

    /// The upper close-up until the payout has run, then the tray below until the bucket is taken.
    void tapSlotMachine() {
        if (!gameData.slotMachinePaidOut) leave(vm2_closeup_slotmachine_top, zoomAndFade(slotMachineSpot));
        else if (!gameData.coinBucketTaken) leave(vm2_closeup_slotmachine_bottom, zoomAndFade(slotMachineSpot));
    }

    /// The hat seen from the front, except while the wand's trick waits inside it for the stars.
    void tapHat() {
        if (gameData.hatHandkerchiefPulled && gameData.bunnyScrewdriverTaken) return;
        const bool starsWaiting =
            gameData.hatHandkerchiefPulled && gameData.hatWandUsed && !gameData.hatStarPuzzleSolved;
        leave(starsWaiting ? vm2_closeup_hat2 : vm2_closeup_hat1, zoomAndFade(hatSpot));
    }

    /// The handkerchief trails from the hat's brim to the floor, and lies over most of the hat's hotspot until it is
    /// picked up.
    void addHandkerchief() {
        Rectangle& spot = hotspot("handkerchief", handkerchiefSpot, {312, 496});
        spot.onTap([this, &spot] {
            markHintDone(Hint::takeHandkerchief);
            takeItem(gameData.gameRoomHandkerchiefTaken, invMagiciansHandkerchief, Text::handkerchiefTaken);
            handkerchief->hide();
            spot.hitTestable = false;
        });
    }

    Image* looseBalls = nullptr;
    Image* rackedBalls = nullptr;
    Image* handkerchief = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeGameRoom(Game& game) { return std::make_unique<GameRoom>(game); }

} // namespace vellmoor
