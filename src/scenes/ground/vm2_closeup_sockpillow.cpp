#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The sofa's gold pillow. The first tap lifts it; under it lies a blue sock.
class SockPillow : public CloseUp {
public:
    explicit SockPillow(Game& game) : CloseUp(game, "vm2_closeup_sockpillow_bg1.jpg") {
        everywhere("pillow").onTap([this] {
            if (!lifted.isShown()) lift();
            else if (takeItem(gameData.blueSockTaken, invBlueSock, Text::blueSockTaken)) sockGone.show();
        });
    }

private:
    void lift() {
        lifted.show();
        // Where the sock was, once it has been taken; it shows only with the pillow up.
        sockGone.show(gameData.blueSockTaken);
        playSFX("vm2_sfx_move_pillow");
    }

    Image& lifted = overlay("vm2_closeup_sockpillow_bg2.jpg", sceneCentre);
    Image& sockGone = overlay("vm2_closeup_sockpillow_sock.jpg", {518, 303});
};

} // namespace

std::unique_ptr<Scene> makeSockPillow(Game& game) { return std::make_unique<SockPillow>(game); }

} // namespace vellmoor
