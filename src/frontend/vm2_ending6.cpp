#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The study, where Grandpa waits for the deed. Once he has it, the ending plays out.
class Ending6 : public Room {
public:
    explicit Ending6(Game& game) : Room(game, "vm2_ending6_bg.jpg", MapLocation::study) {
        describe("study", sceneCentre, sceneArtSize, Text::noTimeForThat);
        exit("door", {950, 280}, {250, 500}, {vm2_ending5});
        hotspot("grandpa", {440, 380}, {240, 450}).onTap([this] {
            // He has the deed: there is nothing more to say here, nor anything beneath him to answer.
            if (gameData.deedGivenToGrandpa) return;
            useItem(invDeed, Text::grandpaAsksForDeed, [this] { handOverTheDeed(); });
        });
    }

private:
    /// The deed is his before it leaves the satchel, so that a game stopped here never loses it on the way.
    void handOverTheDeed() {
        remember(gameData.deedGivenToGrandpa);
        markHintDone(Hint::giveDeed);
        updateInventory(invDeed, removeAndClose);
        leave(vm2_ending7);
        hud.changeHUDfromGameToMenu();
    }
};

} // namespace

std::unique_ptr<Scene> makeEnding6(Game& game) { return std::make_unique<Ending6>(game); }

} // namespace vellmoor
