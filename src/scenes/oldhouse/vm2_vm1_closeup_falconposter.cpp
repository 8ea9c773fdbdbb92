#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The falcon poster on the shed wall, close. It is tacked over a hollow in the planks: one tap tears it open, and
/// the next takes the hammer and chisel that were hidden behind it.
class FalconPoster : public CloseUp {
public:
    explicit FalconPoster(Game& game) : CloseUp(game, "vm2_vm1_closeup_falconposter_bg.jpg") {
        hear(crickets, 0.2);
        everywhere("poster").onTap([this] {
            if (!gameData.falconPosterTorn) tear();
            else if (takeItem(gameData.hammerAndChiselTaken, invHammerAndChisel, Text::hammerAndChiselTaken))
                emptied.show();
        });
    }

private:
    void tear() {
        remember(gameData.falconPosterTorn);
        torn.show();
        playSFX("vm2_vm1_sfx_tear_poster");
    }

    static constexpr Vec2 rip{502, 309};
    Image& torn = overlay("vm2_vm1_closeup_falconposter_rip1.jpg", rip,
                          gameData.falconPosterTorn && !gameData.hammerAndChiselTaken);
    Image& emptied = overlay("vm2_vm1_closeup_falconposter_rip2.jpg", rip,
                             gameData.falconPosterTorn&& gameData.hammerAndChiselTaken);
};

} // namespace

std::unique_ptr<Scene> makeFalconPoster(Game& game) { return std::make_unique<FalconPoster>(game); }

} // namespace vellmoor
