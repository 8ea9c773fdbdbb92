#include "scenes/common/Place.hpp"
#include "scenes/common/TurningRoom.hpp"

namespace vellmoor {
namespace {

/// Where the room's hotspots lie, one way up.
struct Layout {
    Vec2 wheel;
    Vec2 nearDoor;
    Vec2 nearDoorSize;
    Vec2 farDoor;
    Vec2 farDoorSize;
};

constexpr Layout upright{.wheel = {390, 310},
                         .nearDoor = {120, 350},
                         .nearDoorSize = {160, 520},
                         .farDoor = {610, 280},
                         .farDoorSize = {100, 210}};
constexpr Layout upsideDown{.wheel = {570, 330},
                            .nearDoor = {350, 360},
                            .nearDoorSize = {120, 220},
                            .farDoor = {830, 290},
                            .farDoorSize = {100, 520}};

/// How the moonlit house shows what the lamps no longer reach.
constexpr Color moonlit{0.3, 0.4, 1};

/// Where the tricycle lies on whichever wall is the floor, in the room's own coordinates.
constexpr Vec2 floorPlaceUpright{200, 230};
constexpr Vec2 floorPlaceUpsideDown{-200, -230};
constexpr Vec2 ceilingPlace{686, 80};

/// The square room behind the back hallway, which Grandpa fitted out like a ship's cabin. Once the ship's wheel is on
/// its wall, each turn of the wheel rolls the whole room over: upright, the game room's door stands on the floor and
/// the attic's hangs out of reach; upside down, the other way about. A tricycle clings to the ceiling while the attic
/// magnet above holds it, and drops to the floor once it lets go. While the game room's door has no knob, the lamps
/// of the game room blink through its portholes.
class TurningRoom : public Room {
public:
    explicit TurningRoom(Game& game) : Room(game, "vm2_turningroom_bg{}.jpg", MapLocation::turningRoom) {
        furnishTheRoom();
        wayBack({vm2_backhallway});
        if (!gameData.dumbwaiterUnjammed) hangTricycle();
        addHotspots();
        if (!gameData.gameRoomDoorknobFitted) startFlicker();
    }

private:
    struct Tricycle {
        Group* group = nullptr;
        Image* shadow = nullptr;
        std::array<Image*, 2> tassels{};
        Image* trike = nullptr;
        Rectangle* spot = nullptr;
    };

    [[nodiscard]] bool isUpsideDown() const { return gameData.turningRoomOrientation == turningRoomUpsideDown; }
    [[nodiscard]] const Layout& layout() const { return isUpsideDown() ? upsideDown : upright; }
    /// Moonlight throws a harder shadow than the lamps.
    [[nodiscard]] double tricycleShadowAlpha() const { return housePowered() ? 0.4 : 0.8; }
    [[nodiscard]] bool tricycleOnTheFloor() const { return gameData.dumbwaiterUnjammed && !gameData.tricycleTaken; }

    // The room turns as one: its picture, its doors, the wheel and whatever lies on its floor.
    void furnishTheRoom() {
        room.rotation = isUpsideDown() ? 180 : 0;
        background.moveInto(room);
        background.position = {};
        background.size = {1600, 1600};
        overlay(room, "vm2_turningroom_atticdoor.jpg", {130, -40}, !gameData.tripleSliderSolved);
        overlay(room, "vm2_turningroom_gameroomdoor.jpg", {-350, 49}, !gameData.gameRoomDoorknobFitted);
        lights = {&room.addImage("vm2_turningroom_light1.jpg", {-356, 41}),
                  &room.addImage("vm2_turningroom_light2.jpg", {-356, 8}),
                  &room.addImage("vm2_turningroom_light3.jpg", {-354, -22})};
        for (Image* light : lights) light->hide();
        mountWheel();
        if (tricycleOnTheFloor()) layTricycle();
    }

    void mountWheel() {
        Group& mount = room.addGroup({-86, -8});
        wheelShadow = &mount.addImage("vm2_turningroom_shadow.png", {5, 5});
        wheel = &mount.addImage("vm2_turningroom_wheel.png");
        for (Image* part : {wheelShadow, wheel}) {
            part->setScale(0.55);
            part->show(gameData.shipWheelMounted);
        }
        if (gameData.shipWheelMounted && !housePowered()) {
            wheel->alpha = 0.8;
            wheel->tint = moonlit;
            wheelShadow->alpha = 0.4;
        }
    }

    // The tricycle is drawn wheels up, as it clings to the ceiling; on the floor it is turned over onto them.

    // Above the way back, so that it does not turn with the room.
    void hangTricycle() {
        makeTricycle(*this, ceilingPlace, {-10, -30}, {{{-2, 58}, {80, 65}}});
        Rectangle& spot = *tricycle.spot;
        spot.size = {190, 220};
        spot.corners.topLeft = {-40, 0};
        spot.corners.bottomLeft = {100, 0};
        spot.onTap([this] { popText(Text::tricycleStuck); });
    }

    void layTricycle() {
        makeTricycle(room, isUpsideDown() ? floorPlaceUpsideDown : floorPlaceUpright, {10, 30},
                     {{{-68, -78}, {13, -60}}});
        tricycle.group->rotation = isUpsideDown() ? 180 : 0;
        tricycle.shadow->rotation = 190;
        tricycle.trike->rotation = 190;
        // The far tassel hangs in front of the frame.
        tricycle.tassels[1]->toFront();
        Rectangle& spot = *tricycle.spot;
        spot.size = {190, 160};
        spot.position = {0, -10};
        spot.toFront();
        spot.onTap([this] { takeTricycle(); });
    }

    void makeTricycle(Group& parent, Vec2 at, Vec2 shadowAt, std::array<Vec2, 2> tasselsAt) {
        Group& group = parent.addGroup(at);
        group.setScale(0.9);
        tricycle.group = &group;
        tricycle.shadow = &group.addImage("vm2_turningroom_trikeshadow.png", shadowAt);
        tricycle.shadow->alpha = tricycleShadowAlpha();
        for (std::size_t i = 0; i < tasselsAt.size(); ++i) {
            Image& tassel = group.addImage("vm2_turningroom_tassle.png", tasselsAt.at(i));
            tassel.anchor = {0.5, 0};
            tricycle.tassels.at(i) = &tassel;
        }
        tricycle.trike = &group.addImage("vm2_turningroom_trike.png");
        if (!housePowered())
            for (Image* part : {tricycle.tassels[0], tricycle.tassels[1], tricycle.trike}) part->tint = moonlit;
        tricycle.spot = &group.hotspot("tricycle", {}, {});
    }

    void takeTricycle() {
        if (!takeItem(gameData.tricycleTaken, invTricycle, Text::tricycleTaken)) return;
        tricycle.group->hide();
        tricycle.spot->hitTestable = false;
    }

    void addHotspots() {
        wheelSpot = &hotspot("wheel", {}, {200, 200});
        wheelSpot->onTap([this] {
            if (!gameData.shipWheelMounted) leave(vm2_closeup_shipwheel);
            else turn();
        });
        nearDoor = &hotspot("nearDoor", {}, {});
        nearDoor->onTap([this] { openNearDoor(); });
        farDoor = &hotspot("farDoor", {}, {});
        farDoor->onTap([this] { popText(Text::doorOutOfReach); });
        placeHotspots();
    }

    void placeHotspots() {
        const Layout& spots = layout();
        wheelSpot->position = spots.wheel;
        nearDoor->position = spots.nearDoor;
        nearDoor->size = spots.nearDoorSize;
        farDoor->position = spots.farDoor;
        farDoor->size = spots.farDoorSize;
    }

    // Upright, the door on the floor is the game room's; upside down, the attic's.
    void openNearDoor() {
        const Transition zoom = zoomAndFade(nearDoor->position);
        if (!isUpsideDown()) {
            if (!gameData.gameRoomDoorknobFitted) leave(vm2_closeup_doorknob, zoom);
            else leave(vm2_gameroom);
        } else if (!gameData.tripleSliderSolved) {
            leave(vm2_closeup_tripleslider, zoom);
        } else {
            go({vm2_attic1, fade, "vm2_sfx_fireplace_steps"});
        }
    }

    // Turning the room. The new way up is saved at the tap, and the hotspots go straight to their new places; the
    // wheel and the room turn on from where they stand, while the tricycle's swings are set out in the room's angles.

    void turn() {
        playSFX("vm2_sfx_turn_room");
        remember(gameData.turningRoomOrientation, isUpsideDown() ? turningRoomUpright : turningRoomUpsideDown);
        placeHotspots();
        spin(*wheel);
        spin(*wheelShadow);
        const double from = room.rotation;
        animate(room, 1000ms).rotateTo(from + 170).after(400ms).ease(Ease::inOutQuad);
        animate(room, 1000ms).rotateTo(from + 180).after(1400ms).ease(Ease::outElastic).holdingBusy();
        if (!gameData.dumbwaiterUnjammed) swingFromTheCeiling();
        else if (!gameData.tricycleTaken) tumbleOntoTheFloor();
    }

    /// The wheel is hauled a little back, then round one whole turn the other way, and settles with a shudder.
    void spin(Image& part) {
        const double from = part.rotation;
        animate(part, 400ms).rotateTo(from + 5).ease(Ease::inOutQuad);
        animate(part, 1000ms).rotateTo(from - 350).after(400ms).ease(Ease::inOutQuad);
        animate(part, 1000ms).rotateTo(from - 360).after(1400ms).ease(Ease::outElastic);
    }

    void hideShadowWhileItMoves(Ease settling) {
        animate(*tricycle.shadow, 100ms).fadeTo(0).after(400ms);
        animate(*tricycle.shadow, 1500ms).fadeTo(tricycleShadowAlpha()).after(1600ms).ease(settling);
    }

    // The magnet keeps it on top whichever way the room stands: it drops as the ceiling swings away, and is pulled
    // back.
    void swingFromTheCeiling() {
        hideShadowWhileItMoves(Ease::outBounce);
        Group& group = *tricycle.group;
        animate(group, 500ms).yTo(460).rotateTo(180).after(400ms).ease(Ease::outQuad);
        animate(group, 1400ms).yTo(ceilingPlace.y).rotateTo(360).after(900ms).ease(Ease::outBounce).then([&group] {
            group.rotation = 0;
        });
        swingTassels();
    }

    // It tumbles across the room onto the new floor, and is drawn to its resting place there, the same place on the
    // screen either way up: of the two moves, the later one wins where they overlap.
    void tumbleOntoTheFloor() {
        hideShadowWhileItMoves(Ease::linear);
        Group& group = *tricycle.group;
        const bool nowUpsideDown = isUpsideDown();
        const Vec2 bounceToward = nowUpsideDown ? Vec2{100, -200} : Vec2{-100, 200};
        const Vec2 restingPlace = nowUpsideDown ? floorPlaceUpsideDown : floorPlaceUpright;
        animate(group, 1000ms).moveTo(bounceToward).after(600ms).ease(Ease::outBounce);
        animate(group, 600ms).rotateTo(nowUpsideDown ? 180 : 360).after(600ms).then([&group, nowUpsideDown] {
            if (!nowUpsideDown) group.rotation = 0;
        });
        animate(group, 600ms).moveTo(restingPlace).after(1000ms).ease(Ease::inOutQuad);
        swingTassels();
    }

    /// The tassels swing out as the room goes over, and go on swinging long after it has settled.
    void swingTassels() {
        for (Image* tassel : tricycle.tassels) {
            animate(*tassel, 500ms).rotateTo(180).after(400ms).ease(Ease::outQuad);
            animate(*tassel, 4800ms).rotateTo(360).after(900ms).ease(Ease::outElastic);
        }
    }

    // While the knob is missing, the game room's lamps blink through the panes of its door.
    void startFlicker() {
        whileAlive.after(1000ms, [this] {
            flicker();
            whileAlive.every(300ms, [this] { flicker(); });
        });
    }

    void flicker() {
        for (Image* light : lights) light->show(engine.random.between(0, 1) == 1);
    }

    Group& room = addGroup(sceneCentre);
    std::array<Image*, 3> lights{};
    Image* wheel = nullptr;
    Image* wheelShadow = nullptr;
    Tricycle tricycle;
    Rectangle* wheelSpot = nullptr;
    Rectangle* nearDoor = nullptr;
    Rectangle* farDoor = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeTurningRoom(Game& game) { return std::make_unique<TurningRoom>(game); }

} // namespace vellmoor
