#include "scenes/common/Place.hpp"
#include "scenes/ground/DrumPanel.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The mud room, between the kitchen and the back yard: the back door locked by two panels of picture drums, the
/// washing machine, boots and coats, and a tuft of dust under the bench.
class MudRoom : public Room {
public:
    explicit MudRoom(Game& game) : Room(game, backgroundFor(storyOf(game)), MapLocation::mudRoom) {
        if (housePowered() && !gameData.mudroomBackDoorOpen) drawDrums();
        Image& bunnies = masked(overlay("vm2_mudroom_dustbunnies.jpg", bunniesSpot, !gameData.dustBunniesTaken),
                                "vm2_mudroom_dustbunniesmask.jpg");
        // The dark art has no tuft of its own: the lit one, faint.
        if (!housePowered()) bunnies.alpha = 0.2;
        addHotspots();
    }

private:
    static constexpr Vec2 bunniesSpot{580, 465};
    static constexpr Vec2 washer{790, 400};

    /// Only the lit room shows the door open; in the dark it is the same shape whether it is open or not.
    static std::string backgroundFor(const GameData& story) {
        if (story.housePowerPhase == houseDark) return "vm2_mudroom_bg2.jpg";
        return story.mudroomBackDoorOpen ? "vm2_mudroom_bg1a.jpg" : "vm2_mudroom_bg1.jpg";
    }

    /// Each drum's strip covers its whole panel and is clear beyond its own third.
    void drawDrums() {
        for (std::size_t panel = 0; panel < drumPanels.size(); ++panel)
            for (std::size_t drum = 0; drum < 3; ++drum) {
                const auto& animal =
                    drumPanels[panel].animals[gameData.animalWheelPos[drumPanels[panel].firstDrum + drum]];
                overlay(fmt::format("vm2_mudroom_ec{}_{}{}.png", panel + 1, animal, drum + 1),
                        panel == 0 ? Vec2{228, 243} : Vec2{574, 244}, true);
            }
    }

    void addHotspots() {
        hotspot("backDoor", {395, 270}, {210, 460}).onTap([this] {
            if (gameData.mudroomBackDoorOpen) return go({vm2_backyard});
            playSFX("vm2_sfx_study_door");
            popText(Text::doorLocked);
        });
        if (!gameData.mudroomBackDoorOpen) {
            zoomIn("leftPanel", {220, 250}, {140, 200}, vm2_closeup_exquisitecorpse1);
            zoomIn("rightPanel", {570, 240}, {140, 200}, vm2_closeup_exquisitecorpse2);
        }
        hotspot("washer", washer, {250, 350}).onTap([this] {
            if (!gameData.washerControlsSolved) leave(vm2_closeup_washingmachinecontrols, zoomAndFade(washer));
            else if (!gameData.kidsRoomPanelOpen) leave(vm2_closeup_washingmachine, zoomAndFade(washer));
        });
        // The shelves over the right panel's top and the laundry over the washer's side keep their taps.
        describe("shelves", {880, 100}, {600, 200}, Text::laundrySupplies);
        describe("laundry", {1000, 500}, {350, 400}, Text::laundrySupplies);
        if (!gameData.dustBunniesTaken) zoomIn("dustBunnies", bunniesSpot, {140, 120}, vm2_closeup_dustbunnies);
        wayBack({vm2_kitchen});
    }
};

} // namespace

std::unique_ptr<Scene> makeMudRoom(Game& game) { return std::make_unique<MudRoom>(game); }

} // namespace vellmoor
