#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/upper/PullStringSwing.hpp"

namespace vellmoor {
namespace {

constexpr Vec2 mattressSpot{480, 340};

/// Grandpa's bedroom, off the landing. The ceiling fan turns over the bed while the house has power, its pull string
/// circling out of reach; in the dark it stands still and the string can be unhooked. Something hard is sewn into the
/// mattress. Doors lead to the walk-in closet and the bathroom.
class MasterBedroom : public Room {
public:
    explicit MasterBedroom(Game& game) : Room(game, "vm2_masterbedroom_bg{}.jpg", MapLocation::masterBedroom) {
        const bool lit = housePowered();
        if (lit) fan = &add<Sprite>({435, 68}, Sheet{"vm2_imagesheet_ceilingfan.jpg", {338, 82}});
        const bool stringHangs = !gameData.fanPullStringTaken;
        if (!lit) stillString = &overlay("vm2_masterbedroom_pullstringdark.jpg", {578, 111}, stringHangs);
        if (lit && stringHangs) swingingString = &addImage("vm2_masterbedroom_pullstring1.png", {585, 95});
        showTheBed();
        addHotspots();
        if (lit) startFan();
    }

private:
    /// The stickers on the mattress, its slit, and the tub risen beyond the door.
    void showTheBed() {
        overlay("vm2_masterbedroom_stickers.jpg", {469, 364}, !gameData.mattressStickersTaken);
        overlay("vm2_masterbedroom_tear1.jpg", {504, 338}, gameData.mattressSlit && !gameData.garageOpenerTaken);
        overlay("vm2_masterbedroom_tear2.jpg", {504, 338}, gameData.mattressSlit && gameData.garageOpenerTaken);
        overlay("vm2_masterbedroom_raisedtub.jpg", {964, 309},
                gameData.medicineCabinetSolved && gameData.bathtubRaised);
    }

    void addHotspots() {
        exit("closetDoor", {250, 250}, {200, 400}, {vm2_walkincloset});
        // Once the stickers and the opener are out, the mattress has nothing more to give.
        if (!gameData.mattressStickersTaken || !gameData.garageOpenerTaken)
            hotspot("mattress", mattressSpot, {250, 200}).onTap([this] {
                leave(vm2_closeup_mattress, zoomAndFade(mattressSpot));
            });
        // The fan reaches over the top of the closet door, and takes the taps there.
        hotspot("ceilingFan", {440, 40}, {350, 250}).onTap([this] { tapFan(); });
        exit("bathroomDoor", {950, 270}, {250, 450}, {vm2_bathroom});
        wayBack({vm2_landing});
    }

    void tapFan() {
        if (gameData.fanPullStringTaken) return;
        if (housePowered()) return popText(Text::fanSpinning);
        takeItem(gameData.fanPullStringTaken, invPullString, Text::pullStringTaken);
        stillString->hide();
    }

    void startFan() {
        fan->play({Sequence::range(1, 15), 600ms});
        atCleanUp([this] { fan->pause(); });
        loopWhileAlive("vm2_sfx_ceiling_fan");
        if (!swingingString) return;
        // Each visit starts the swing afresh, and the string moves on from the first frame.
        place(*swingingString, pullString.pose());
        whileAlive.eachFrame([this] { place(*swingingString, pullString.step()); });
    }

    static void place(Image& string, const PullStringSwing::Pose& pose) {
        string.position = pose.centre;
        string.rotation = pose.rotation;
    }

    Sprite* fan = nullptr;
    Image* stillString = nullptr;
    Image* swingingString = nullptr;
    PullStringSwing pullString;
};

} // namespace

std::unique_ptr<Scene> makeMasterBedroom(Game& game) { return std::make_unique<MasterBedroom>(game); }

} // namespace vellmoor
