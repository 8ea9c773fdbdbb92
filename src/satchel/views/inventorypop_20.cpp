/*
 * Lifts the spout off a can, pours oil in and puts the spout back. The pieces move separately on
 * one timeline, with the stream shown only while the spout is off.
 */
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

// Both the start and the end of the spout's path, so it comes back exactly to its place.
constexpr Vec2 spoutOn{140, -72};

/// The empty oilcan. Its spout lifts off, and the motor oil is poured in.
class OilcanView : public CombiningView {
public:
    explicit OilcanView(Game& game) : CombiningView(game, combinationOf(invEmptyOilcan)) {
        stream.filter = Filter::wobble(40);
    }

private:
    void showWork() override {
        animate(motorOil, 200ms).fadeTo(1);
        animate(motorOil, 1000ms).moveTo({-90, -400}).rotateTo(110).ease(Ease::inOutQuad);
        animate(spout, 1000ms).moveTo({190, -142}).rotateTo(25).ease(Ease::inOutQuad);
        // The motor oil is tipped and the spout is clear at 1000 ms, so the stream starts then. It
        // has faded out by 2700 ms, when the spout starts back.
        animate(stream, 200ms).fadeTo(1).after(1000ms);
        animate(stream, 200ms).fadeTo(0).after(2500ms);
        animate(motorOil, 200ms).fadeTo(0).after(2500ms);
        animate(spout, 1000ms).moveTo(spoutOn).rotateTo(0).ease(Ease::inOutQuad).after(2700ms).holdingBusy();
    }

    Group& art = addArt(0.9, -50);
    Image& motorOil =
        picture(art, {"vm2_superitem_motoroilcan.jpg", "vm2_superitem_motoroilcanmask.jpg"}, {-250, -70}, hidden);
    Image& stream = picture(art, {"vm2_superitem_motoroil.png"}, {-40, -190}, hidden);
    Image& spout = picture(art, {"vm2_superitem_oilcantop.png"}, spoutOn);
    // Added last, so the can's body stands in front of the stream's lower end.
    Image& body = picture(art, {"vm2_superitem_oilcanbottom.jpg", "vm2_superitem_oilcanbottommask.jpg"}, {0, 40});
};

} // namespace

std::unique_ptr<Scene> makeOilcanView(Game& game) { return std::make_unique<OilcanView>(game); }

} // namespace vellmoor
