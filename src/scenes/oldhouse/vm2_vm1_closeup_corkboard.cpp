#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/TelevisionSnow.hpp"

namespace vellmoor {
namespace {

/// The kids' corkboard, close: crayon drawings, a school timetable and a ticket stub, pinned over one another.
class OldCorkboard : public CloseUp {
public:
    explicit OldCorkboard(Game& game) : CloseUp(game, "vm2_vm1_closeup_corkboard_bg.jpg") {
        hearTheSnowAcrossTheRoom(*this);
        describe("corkboard", sceneCentre, sceneArtSize, Text::corkboard);
    }
};

} // namespace

std::unique_ptr<Scene> makeOldCorkboard(Game& game) { return std::make_unique<OldCorkboard>(game); }

} // namespace vellmoor
