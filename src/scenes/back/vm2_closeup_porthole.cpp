/*
 * Taps on the porthole first cut the glass and then take the bulb. The cut is a chain in which
 * each animation starts the next: cut() brings the cutter to the rim, goRound() draws the ring and
 * dropGlass() lets the pane fall. Two flags hold the progress and choose the picture on entry.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// A refrigerator bulb is sealed behind the porthole's glass, until the glass cutter goes round it.
class Porthole : public CloseUp {
public:
    explicit Porthole(Game& game) : CloseUp(game, "vm2_closeup_porthole_bg.jpg") {
        hear(crickets, 0.2); // The treehouse's level.
        opened.onTap([this] {
            if (!gameData.portholeGlassCut) useItem(invGlassCutter, Text::portholeSealed, [this] { cut(); });
            else if (takeItem(gameData.fridgeBulbTaken, invRefrigeratorBulb, Text::fridgeBulbTaken)) emptied.show();
        });
    }

private:
    /// A white sheet behind a mask of half a ring. As it swings round the centre, that half of the cut is drawn.
    Rectangle& addScratch(std::string_view halfRing, Vec2 hinge) {
        Group& window = addGroup();
        window.setMask(halfRing, sceneCentre);
        Rectangle& sheet = window.addRectangle(sceneCentre, {800, 600});
        // The hinge lies on the centre of the scene: {1, 0.5} puts the sheet wholly to the left of
        // it, {0, 0.5} wholly to the right. Half a turn carries it to the other side, across its
        // mask.
        sheet.anchor = hinge;
        sheet.hide();
        return sheet;
    }

    void cut() {
        useUp(invGlassCutter, Hint::cutPorthole, gameData.portholeGlassCut);

        playSFX("vm2_sfx_cut_porthole_glass");
        animate(cutter, 300ms).fadeTo(1);
        animate(cutter, 1000ms).yTo(-470).ease(Ease::inOutQuad).holdingBusy().then([this] { goRound(); });
    }

    void goRound() {
        // The arm makes 360 degrees in 3000 ms and each sheet 180 in 1500 ms, one after the other,
        // so the scratch keeps pace with the cutter.
        animate(arm, 3000ms).rotateTo(360).holdingBusy().then([this] { dropGlass(); });
        firstHalf.show();
        animate(firstHalf, 1500ms).rotateTo(180);
        after(1450ms, [this] { firstHalf.size.x = 820; });
        after(1490ms, [this] { secondHalf.show(); });
        animate(secondHalf, 1500ms).rotateTo(180).after(1500ms);
    }

    void dropGlass() {
        // The hole is shown first, so that it is already there when the loose pane drops away.
        opened.show();
        glass.show();
        animate(glass, 300ms).moveBy({0, -40});
        animate(glass, 800ms).yTo(1000).rotateTo(20).after(300ms).ease(Ease::inQuad).holdingBusy().then([this] {
            animate(cutter, 200ms).fadeTo(0);
        });
    }

    // Before the cut neither this nor emptied is shown; after it this one is, until the bulb is
    // taken and emptied replaces it.
    Image& opened = touchableOverlay("porthole", "vm2_closeup_porthole_cutglass1.jpg", sceneCentre,
                                     gameData.portholeGlassCut && !gameData.fridgeBulbTaken);
    Image& emptied = overlay("vm2_closeup_porthole_cutglass2.jpg", sceneCentre,
                             gameData.portholeGlassCut&& gameData.fridgeBulbTaken);
    Rectangle& firstHalf = addScratch("vm2_closeup_porthole_circlemask1.jpg", {1, 0.5});
    Rectangle& secondHalf = addScratch("vm2_closeup_porthole_circlemask2.jpg", {0, 0.5});
    Image& glass = overlay("vm2_closeup_porthole_glass.png", sceneCentre);
    // The cutter is a child of this group at the centre. Once it has moved to y -470, turning the
    // arm carries it round a circle of that radius.
    Group& arm = addGroup(sceneCentre);
    Image& cutter = overlay(arm, "vm2_closeup_porthole_glasscutter.png", {});
};

} // namespace

std::unique_ptr<Scene> makePorthole(Game& game) { return std::make_unique<Porthole>(game); }

} // namespace vellmoor
