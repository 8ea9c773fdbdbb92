#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The welcome mat, which no hand can lift.
class FastenedMat : public CloseUp {
public:
    explicit FastenedMat(Game& game) : CloseUp(game, "vm2_closeup_mat1_bg.jpg") {
        describe("mat", sceneCentre, sceneArtSize, Text::matFastened);
        playLoopingSFX("vm2_sfx_crickets", 0.2);
        if (!gameData.downspoutRepaired) playLoopingSFX("vm2_sfx_downspout_dripping", 0.2);
    }
};

} // namespace

std::unique_ptr<Scene> makeFastenedMat(Game& game) { return std::make_unique<FastenedMat>(game); }

} // namespace vellmoor
