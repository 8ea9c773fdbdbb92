#include "scenes/common/Place.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The walk-in closet off the master bedroom: rails of clothes, a hat shelf, and a rack of nine bowling shoes in the
/// middle. On the right wall a panel that glows once the lamps are out.
class WalkInCloset : public Room {
public:
    explicit WalkInCloset(Game& game) : Room(game, "vm2_walkincloset_bg{}.jpg", MapLocation::walkInCloset) {
        const bool lit = housePowered();
        if (!gameData.bowlingShoesSolved) setOutShoes();
        overlay("vm2_walkincloset_shoes_solved.jpg", {487, 191}, gameData.bowlingShoesSolved);
        overlay("vm2_walkincloset_doorknob.jpg", {435, 203},
                gameData.bowlingShoesSolved && !gameData.glassDoorknobTaken);
        addHotspots(lit);
    }

private:
    static constexpr Vec2 shoeRack{480, 200};
    static constexpr Vec2 glowPanel{740, 240};

    /// The rack in small, as the close-up last left it.
    void setOutShoes() {
        static constexpr std::array<Vec2, 9> cells{{{419, 134},
                                                    {486, 134},
                                                    {554, 134},
                                                    {419, 192},
                                                    {486, 192},
                                                    {554, 192},
                                                    {419, 248},
                                                    {486, 248},
                                                    {554, 248}}};
        for (std::size_t shoe = 0; shoe < cells.size(); ++shoe)
            overlay(fmt::format("vm2_walkincloset_s{}.jpg", shoe + 1), cells.at(gameData.bowlingShoeCell[shoe] - 1),
                    true);
    }

    void addHotspots(bool lit) {
        // With the lamps on, the closet has a word for whatever is not the rack or the way out.
        if (lit) describe("closet", sceneCentre, sceneArtSize, Text::closetLit);
        hotspot("shoeRack", shoeRack, {300, 250}).onTap([this] {
            if (!gameData.glassDoorknobTaken) leave(vm2_closeup_bowlingshoes, zoomAndFade(shoeRack));
        });
        if (!lit && (!gameData.cueBallTaken || !gameData.extensionCordTaken))
            zoomIn("glowPanel", glowPanel, {250, 350}, vm2_closeup_dayglo);
        wayBack({vm2_masterbedroom});
    }
};

} // namespace

std::unique_ptr<Scene> makeWalkInCloset(Game& game) { return std::make_unique<WalkInCloset>(game); }

} // namespace vellmoor
