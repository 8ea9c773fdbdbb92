#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The cobweb in the cellar's corner, with a microscope slide caught in it. Pulling the slide free sets the web
/// quivering.
class Cobweb : public CloseUp {
public:
    explicit Cobweb(Game& game) : CloseUp(game, "vm2_closeup_cobweb_bg.jpg") {
        web.blend = Blend::screen;
        web.filter = Filter::bulge(1);
        slide.onTap([this] {
            if (takeItem(gameData.cobwebSlideTaken, invMicroscopeSlide, Text::microscopeSlideTaken)) pullFree();
        });
    }

private:
    void pullFree() {
        slide.hide();
        animate(web, 200ms).to(web.filter.amount, 0.94);
        animate(web, 2000ms).to(web.filter.amount, 1).after(200ms).ease(Ease::outElastic);
    }

    Image& web = addImage("vm2_closeup_cobweb_web.jpg", sceneCentre);
    Image& slide = touchableOverlay("slide", "vm2_closeup_cobweb_slide.jpg", {487, 391}, !gameData.cobwebSlideTaken);
};

} // namespace

std::unique_ptr<Scene> makeCobweb(Game& game) { return std::make_unique<Cobweb>(game); }

} // namespace vellmoor
