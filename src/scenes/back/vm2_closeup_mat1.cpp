#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The welcome mat, which no hand can lift.
class FastenedMat : public CloseUp {
public:
    explicit FastenedMat(Game& game) : CloseUp(game, "vm2_closeup_mat1_bg.jpg") {
        hear(crickets, 0.2);
        hear(frogs, 0.2); // The patio's level.
        if (!gameData.downspoutRepaired) hear("vm2_sfx_downspout_dripping", 0.2);
        describe("mat", sceneCentre, sceneArtSize, Text::matFastened);
    }
};

} // namespace

std::unique_ptr<Scene> makeFastenedMat(Game& game) { return std::make_unique<FastenedMat>(game); }

} // namespace vellmoor
