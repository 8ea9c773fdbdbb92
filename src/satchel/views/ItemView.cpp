/*
 * Gives the item views their common parts. The constructor lays the veil first, so that whatever a
 * derived view adds comes above it, and taps without the right tool fall from `combine` to
 * `describeUnlessMisused`.
 */
#include "satchel/views/ItemView.hpp"

namespace vellmoor {

ItemView::ItemView(Game& game, Item subject) : GameScene(game), subject(subject) { addVeil(); }

Rectangle& ItemView::addVeil() {
    Rectangle& veil = addRectangle({}, {2272, 1452}, black);
    veil.alpha = 0.6;
    veil.onTouch([](const Touch&) { return true; });
    return veil;
}

Group& ItemView::addArt(double artScale, double y) {
    Group& art = addGroup({0, y});
    art.setScale(artScale);
    return art;
}

Image& ItemView::picture(Group& group, Picture source, Vec2 at, bool shown) {
    Image& image = group.addImage(source.file, at);
    if (!source.mask.empty()) image.setMask(source.mask);
    image.show(shown);
    return image;
}

void ItemView::combine(Item tool, Text description, const Action& action) {
    if (isSelected(tool)) action();
    else describeUnlessMisused(description);
}

void ItemView::describeUnlessMisused(Text description) {
    // The view's own item does not count as a wrong tool.
    if (isSelected(subject)) popText(description);
    else describeOrRefuse(description);
}

Animation ItemView::springUp(Node& result) {
    result.show();
    // Starting at 0.8, the elastic ease swings past full size before it settles at 1.
    result.setScale(0.8);
    return animate(result, 1500ms).scaleTo(1).ease(Ease::outElastic);
}

} // namespace vellmoor
