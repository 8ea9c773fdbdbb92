/*
 * Places the controls along the edges of the screen and moves those that change height. Positions
 * are counted in units of `u` and kept inside the screen's insets. Most controls are wrapped in a
 * sliding button, which takes an axis and a place beyond the edge to hide in. The back button
 * fades instead, and the map and the hint also rise and sink to make way for the satchel.
 */
#include "hud/HudButtons.hpp"

#include "hud/HudSheet.hpp"

namespace vellmoor {
namespace {

constexpr Vec2 bottomLeft{0, 1};
constexpr Vec2 bottomRight{1, 1};

/// Of a tool's lower edge, in units.
struct Heights {
    double lowered;
    double raised;
};
constexpr Heights mapHeights{13, 60};
constexpr Heights hintHeights{18, 115};

} // namespace

HudButtons::HudButtons(const Screen& screen, Group& layer)
    : screen(screen), u(screen.retinaMultiplier), layer(layer), back(addBackButton()),
      menu(addButton("menu_btn_up", {screen.size.x - screen.insets.right, above(0)}, bottomRight), &Vec2::y,
           screen.size.y + 80 * u),
      magnifier(layer.addGroup({screen.insets.left + 8 * u, above(hintHeights.lowered)})),
      hint(magnifier, &Vec2::x, -80 * u),
      map(addButton("map_button", {screen.insets.left + 3 * u, above(mapHeights.lowered)}, bottomLeft), &Vec2::x,
          -80 * u),
      satchelSprite(addSatchelButton()), satchel(satchelSprite, &Vec2::x, -82 * u),
      previous(addButton("journal_prevbutton_up", {screen.insets.left + 36 * u, screen.size.y / 2}), &Vec2::x, -50 * u),
      next(addButton("journal_nextbutton_up", {screen.size.x - screen.insets.right - 35 * u, screen.size.y / 2}),
           &Vec2::x, screen.size.x + 50 * u),
      close(addButton("journal_xbutton_up", {screen.size.x - screen.insets.right - 36 * u, screen.insets.top + 39 * u}),
            &Vec2::y, -50 * u) {}

// Measures upwards from the lower inset, while y grows downwards. On a screen 640 high with no
// inset and `u` at 2, 60 units give 640 - 120 = 520.
double HudButtons::above(double units) const { return screen.size.y - screen.insets.bottom - units * u; }

Image& HudButtons::addButton(std::string_view stem, Vec2 at, Vec2 anchor) {
    Image& button = layer.addImage(screen.hudPicture(stem), at);
    button.anchor = anchor;
    return button;
}

Image& HudButtons::addBackButton() {
    Image& button = layer.addImage(screen.hudPicture("backbutton", ".jpg"), {screen.insets.left + 3 * u, above(70)});
    button.anchor = bottomLeft;
    button.setMask(screen.hudPicture("backbutton", "_mask.jpg"));
    button.hide();
    return button;
}

Sprite& HudButtons::addSatchelButton() {
    const Sheet sheet = hudSheet(layer.engine, screen.hudPicture("imagesheet_satchel"), 2, 1);
    auto& button = layer.add<Sprite>({screen.insets.left, above(0)}, sheet);
    button.anchor = bottomLeft;
    return button;
}

void HudButtons::fadeBackButtonTo(double alpha) {
    // Drops a fade still under way, so that showing and hiding in quick succession do not pull the
    // alpha two ways.
    backDirector.cancelAll();
    backDirector.animate(back, 800ms).fadeTo(alpha);
}

// Frames count from 1: the closed satchel is the first, the open one the second.
void HudButtons::showSatchelOpen(bool open) { satchelSprite.setFrame(open ? 2 : 1); }

void HudButtons::raiseTools() { moveTools(mapHeights.raised, hintHeights.raised, Ease::outQuad); }

void HudButtons::lowerTools() { moveTools(mapHeights.lowered, hintHeights.lowered, Ease::inOutQuad); }

// Works on y alone, while the map and the hint slide in and out along x, so both movements can run
// at once. The separate director means that cancelling a rise leaves the back button's fade alone.
void HudButtons::moveTools(double mapHeight, double hintHeight, Ease ease) {
    toolDirector.cancelAll();
    toolDirector.animate(map.node, 300ms).yTo(above(mapHeight)).ease(ease);
    toolDirector.animate(hint.node, 300ms).yTo(above(hintHeight)).ease(ease);
}

void HudButtons::showTools(bool shown) {
    map.node.show(shown);
    hint.node.show(shown);
}

// Counts as raised from 2 units below the full height. With the lower edge at 640 and `u` at 1,
// the map rests at 580 and passes from 582 upwards.
bool HudButtons::mapIsRaised() const { return std::ceil(map.node.position.y) <= above(mapHeights.raised - 2); }

// Compares exactly, so the hint counts as raised only at its full height and not while it is still
// on the way.
bool HudButtons::hintIsRaised() const { return hint.node.position.y == above(hintHeights.raised); }

} // namespace vellmoor
