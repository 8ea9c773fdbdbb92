#include "scenes/common/Place.hpp"
#include "scenes/ground/LaserHum.hpp"

namespace vellmoor {
namespace {

/// The moose head, short of its left antler. Given it back, the head works the fuse box's latch, and the view drops
/// to the box below.
class MooseHead : public CloseUp {
public:
    explicit MooseHead(Game& game) : CloseUp(game, "vm2_closeup_moose_bg1.jpg") {
        if (housePowered()) hear(laserHum, 0.2);
        hotspot("moose", {850, 160}, sceneArtSize).onTap([this] {
            if (!gameData.mooseAntlerReplaced)
                useItem(invMooseAntler, Text::mooseAntlerMissing, [this] { putAntlerBack(); });
        });
    }

private:
    void putAntlerBack() {
        useUp(invMooseAntler, gameData.mooseAntlerReplaced);

        playSFX("vm2_sfx_place_antler");
        antler.show();
        after(200ms, [this] { leave(vm2_closeup_fusebox, slideDown); }).holdingBusy();
    }

    Image& antler = overlay("vm2_closeup_moose_antler.jpg", {234, 162}, gameData.mooseAntlerReplaced);
};

} // namespace

std::unique_ptr<Scene> makeMooseHead(Game& game) { return std::make_unique<MooseHead>(game); }

} // namespace vellmoor
