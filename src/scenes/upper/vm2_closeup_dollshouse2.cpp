#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The doll's house standing open: a stamp in the attic, batteries in the parlour.
class OpenDollHouse : public CloseUp {
public:
    explicit OpenDollHouse(Game& game) : CloseUp(game, "vm2_closeup_dollshouse3_bg.jpg") {
        offer("stamp", "vm2_closeup_dollshouse2_stamp.jpg", {199, 138}, gameData.dollHouseStampTaken, invStamp,
              Text::stampTaken);
        offer("batteries", "vm2_closeup_dollshouse2_batteries.jpg", {707, 277}, gameData.dollHouseBatteriesTaken,
              invBatteries, Text::batteriesTaken);
    }

private:
    /// The thing is its own hotspot, and goes once taken.
    void offer(std::string name, std::string_view picture, Vec2 at, bool& taken, Item item, Text text) {
        Image& thing = touchableOverlay(std::move(name), picture, at, !taken);
        thing.onTap([this, &thing, &taken, item, text] {
            if (takeItem(taken, item, text)) thing.hide();
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeOpenDollHouse(Game& game) { return std::make_unique<OpenDollHouse>(game); }

} // namespace vellmoor
