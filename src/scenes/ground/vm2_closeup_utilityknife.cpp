#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The little box that the finished jigsaw unlocked. The first tap lifts its lid; the second takes the knife.
class JigsawBox : public CloseUp {
public:
    explicit JigsawBox(Game& game) : CloseUp(game, "vm2_closeup_utilityknife_bg.jpg") {
        everywhere("box").onTap([this] {
            if (!gameData.tapTwistBoxOpened) open();
            else if (!gameData.utilityKnifeTaken) takeKnife();
        });
    }

private:
    void open() {
        playSFX("vm2_sfx_open_jigsaw_box");
        remember(gameData.tapTwistBoxOpened);
        openBox.show();
    }

    void takeKnife() {
        markHintDone(Hint::takeUtilityKnife);
        takeItem(gameData.utilityKnifeTaken, invUtilityKnife, Text::utilityKnifeTaken);
        emptyBox.show();
    }

    Image& openBox = overlay("vm2_closeup_utilityknife_bg2.jpg", sceneCentre, gameData.tapTwistBoxOpened);
    Image& emptyBox = overlay("vm2_closeup_utilityknife_knife.jpg", {508, 366},
                              gameData.tapTwistBoxOpened&& gameData.utilityKnifeTaken);
};

} // namespace

std::unique_ptr<Scene> makeJigsawBox(Game& game) { return std::make_unique<JigsawBox>(game); }

} // namespace vellmoor
