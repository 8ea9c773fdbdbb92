/*
 * Takes a slide into the item and shows it through a masked lens. A tap offers the combination
 * only while the slide's flag is clear; once it is set, the slide shows as soon as the view is
 * built and taps do nothing.
 */
#include "satchel/views/ItemView.hpp"

namespace vellmoor {
namespace {

/// Down the microscope. The microbes on the slide point the way that the washer's dials must.
class MicroscopeView : public ItemView {
public:
    explicit MicroscopeView(Game& game) : ItemView(game, invMicroscope) {
        lens.setMask("vm2_superitem_microscope_mask.jpg");
        hotspot("microscope", {}, sceneArtSize).onTap([this] {
            if (!gameData.microscopeSlideInserted)
                combine(invMicroscopeSlide, Text::microscopeEmpty, [this] { focus(); });
        });
    }

private:
    void focus() {
        useUp(invMicroscopeSlide, Hint::viewSlide, gameData.microscopeSlideInserted);

        playSFX("vm2_sfx_focus_microscope");
        slide.show();
        blur.show();
        // The slide already lies in view underneath, so the bounce in this fade makes it slip in
        // and out of focus before it settles.
        animate(blur, 2500ms).fadeTo(0).ease(Ease::outBounce).holdingBusy();
    }

    Image& eyepiece = addImage("vm2_superitem_microscope1.jpg");
    Group& lens = addGroup();
    Image& slide = picture(lens, {"vm2_superitem_microscope2.jpg"}, {}, gameData.microscopeSlideInserted);
    Image& blur = picture(lens, {"vm2_superitem_microscope_blur.jpg"}, {}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeMicroscopeView(Game& game) { return std::make_unique<MicroscopeView>(game); }

} // namespace vellmoor
