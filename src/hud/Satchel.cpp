/*
 * Keeps a row of icons in step with the saved inventory and slides it in and out at the foot of
 * the screen. A change to the list is saved at once, while its redraw waits for a timer. Every
 * redraw runs through rebuild, which destroys all the icons, and then turnTo, which lays them out
 * by page, so no pointer to an icon may be kept across one. Both callbacks must be set before the
 * satchel is used, as calling an empty std::function throws.
 */
#include "hud/Satchel.hpp"

#include "hud/Game.hpp"
#include "hud/HudButtons.hpp"
#include "hud/HudSheet.hpp"

namespace vellmoor {
namespace {

// In units of the HUD.
constexpr double height = 56;
constexpr double iconSpacing = 48;
// The six places lie at -120, -72, -24, 24, 72 and 120, evenly about the middle.
constexpr double firstIconX = -120;

constexpr std::string_view sheetStem = "imagesheet_inv";
constexpr Color cyan{0, 1, 1};

} // namespace

// Everything in the group is placed from the middle of the screen's bottom edge, and lies just below it.
Satchel::Satchel(Game& game, Group& layer, HudButtons& buttons)
    : game(game), buttons(buttons), u(game.screen.retinaMultiplier),
      sheetTexture(game.engine.picture(game.screen.hudPicture(sheetStem))),
      sheet(hudSheet(game.engine, game.screen.hudPicture(sheetStem), 11, 10)),
      inventoryGroup(layer.addGroup({game.screen.size.x / 2, game.screen.size.y + height * u})),
      row(inventoryGroup.addGroup({0, 32 * u})), nameLabel(inventoryGroup.addGroup({0, -4 * u})),
      forwardArrow(addArrow("satchelNext", 160, +1)), backArrow(addArrow("satchelPrevious", -161, -1)),
      director(game.engine) {
    addBackground();
}

void Satchel::addBackground() {
    Group& background = inventoryGroup.addGroup({0, height * u});
    background.toBack();
    Image& strap = background.addImage(game.screen.hudPicture("inventory_bg", ".jpg"));
    strap.setMask(game.screen.hudPicture("inventory_bg", "_mask.jpg"));
    // It hangs below the row, to fill the strip that a phone keeps for its home indicator.
    Image& apron = background.addImage(game.screen.hudPicture("inventory_bg_safefix"));
    // Flipped about its bottom edge, the apron hangs down from the line on which the strap stands.
    apron.scale.y = -1;
    strap.anchor = apron.anchor = {0.5, 1};

    // Takes the touches that miss the icons, so that they clear the selection and do not reach the
    // scene behind. During the tutorial they are passed on.
    background.onTouch([this](const Touch& touch) {
        if (!touch.began() || game.engine.busy) return true;
        if (game.hud.superItemTutorialIsActive) return false;
        clearSelection();
        return true;
    });
}

// Runs in the constructor's initializer list, so its body may use only members declared before the
// arrows. The step also mirrors the picture, which lets one image serve both directions.
Image& Satchel::addArrow(std::string name, double x, int step) {
    Image& arrow = inventoryGroup.addImage(game.screen.hudPicture("invarrow_on"), Vec2(x, 29) * u);
    arrow.scale.x = step;
    arrow.hide();
    arrow.named(std::move(name)).onTap([this, step] {
        game.sound.playSFX("sfx_button");
        turnTo(shownPage_ + step);
        clearSelection();
    });
    return arrow;
}

void Satchel::open() {
    isOpen_ = true;
    buttons.showSatchelOpen(true);
    rebuild();
    // Lifts the group by its height and by the strip at the bottom: with u at 2 and an inset of
    // 34, it rests 146 above the edge.
    slideTo(-height * u - game.screen.insets.bottom, Ease::outQuad);
    if (game.stagehand.hasItemView() || game.stagehand.isCloseUp()) buttons.showTools(false);
    else buttons.raiseTools();
}

void Satchel::close() {
    isOpen_ = false;
    page = 0;
    clearSelection();
    buttons.showSatchelOpen(false);
    // Undoes the hiding that open does over an item view or a close-up.
    buttons.showTools(true);
    buttons.lowerTools();
    slideTo(height * u, Ease::inQuad);
}

// Cancels the slide under way, or two animations would pull the group in opposite directions. y
// counts from the bottom edge, and larger screens take longer: 250 ms at u = 2, 350 ms at u = 4.
void Satchel::slideTo(double y, Ease ease) {
    slide.cancel();
    slide =
        director.animate(inventoryGroup, Duration(std::lround(150 + 50 * u))).yTo(game.screen.size.y + y).ease(ease);
}

void Satchel::add(Item item, Duration delay, const SavedAt& where) {
    game.saved.inv.add(item);
    changed(delay, where, [this] {
        open();
        // Without icons, size() - 1 would wrap round and back() would have nothing to return.
        if (icons.empty()) return;
        // The new item is expected at the end of the list: with 13 items, 12 / 6 gives page 2, the
        // third.
        turnTo(static_cast<int>(icons.size() - 1) / pageLength);
        clearSelection();
        // Comes last because turnTo cancels the animations of all the icons and resets their
        // scale.
        popIn(icons.back());
    });
}

void Satchel::removeAndClose(Item item, Duration delay, const SavedAt& where) {
    game.saved.inv.remove(item);
    changed(delay, where, [this] {
        rebuild();
        close();
    });
}

void Satchel::removeAndKeep(Item item, Duration delay, const SavedAt& where) {
    // Looked up before the removal, while the item still has a position. The redraw reads page
    // when it runs, so a page turned during the delay wins.
    page = pageOf(item).value_or(page);
    game.saved.inv.remove(item);
    changed(delay, where, [this] { redrawAt(page); });
}

void Satchel::replace(Item item, Item replacement, Duration delay, const SavedAt& where) {
    page = pageOf(item).value_or(0);
    game.saved.inv.replace(item, replacement);
    changed(delay, where, [this, replacement] {
        redrawAt(page);
        popIn(iconOnPage(replacement));
    });
}

// Callers change the list first, so what is saved here is the new one. The selection goes at once,
// as it may be the very item that has been removed.
void Satchel::changed(Duration delay, const SavedAt& where, std::function<void()> redraw) {
    clearSelection();
    game.saved.saveInventory(where);
    director.after(delay, std::move(redraw));
}

// Position 7 is on page 1; an item that is not held has no page.
std::optional<int> Satchel::pageOf(Item item) const {
    const auto position = game.saved.inv.positionOf(item);
    return position ? std::optional(static_cast<int>(*position) / pageLength) : std::nullopt;
}

void Satchel::rebuild() {
    row.clear();
    // The row owned these icons, and the pointers are dead once it is cleared.
    icons.clear();
    for (const Item item : game.saved.inv.items())
        icons.push_back(&row.add<ItemIcon>({}, game, sheet, item, [this, item] { onIconTap(item); }));
    turnTo(0);
}

// The page is passed by value on purpose: rebuild turns to page 0 and overwrites the member, but
// not this copy.
void Satchel::redrawAt(int newPage) {
    rebuild();
    turnTo(newPage);
    clearSelection();
}

void Satchel::turnTo(int newPage) {
    page = shownPage_ = newPage;
    // Places count from the page's first item. With 13 items on page 1 they run from -6 to 6, and
    // 0 to 5 are shown. The count ends at 7, which is more than 6, so the forward arrow appears.
    int place = -page * pageLength;
    for (ItemIcon* icon : icons) {
        director.cancelAnimationsOf(*icon); // One that is still popping in would appear outside the satchel.
        icon->setScale(1);
        icon->position.x = (firstIconX + place * iconSpacing) * u;
        icon->show(place >= 0 && place < pageLength);
        ++place;
    }
    forwardArrow.show(place > pageLength);
    backArrow.show(page > 0);
}

// An icon's index gives its page, so one that exists but lies on another page also yields null.
ItemIcon* Satchel::iconOnPage(Item item) const {
    const auto found = std::ranges::find(icons, item, &ItemIcon::item);
    return found != icons.end() && (found - icons.begin()) / pageLength == shownPage_ ? *found : nullptr;
}

// Accepts null, which iconOnPage returns when the item is not in view.
void Satchel::popIn(ItemIcon* icon) {
    if (!icon) return;
    icon->hide();
    icon->setScale(0.5);
    director.animate(*icon, 200ms).fadeTo(1).after(200ms);
    director.animate(*icon, 1500ms).scaleTo(1).after(200ms).ease(Ease::outElastic);
}

void Satchel::select(Item item) {
    selection_ = item;
    for (ItemIcon* icon : icons) icon->setHighlighted(icon->item == item);
    showName(item);
}

void Satchel::clearSelection() {
    for (ItemIcon* icon : icons) icon->setHighlighted(false);
    // The name fades only if something was selected, but the callback below runs in either case.
    if (std::exchange(selection_, std::nullopt)) director.animate(nameLabel, 200ms).fadeTo(0);
    onSelectionCleared();
}

void Satchel::showName(Item item) {
    // A fade-out begun by clearSelection could otherwise still hide the new name.
    director.cancelAnimationsOf(nameLabel);
    nameLabel.clear();
    nameLabel.show();

    Rectangle& plate = nameLabel.addRectangle({}, {}, black);
    Label& name =
        nameLabel.addLabel(game.saved.inv.nameOf(item, game.texts()).shown, {.font = game.myFont(), .size = 15 * u});
    name.tint = cyan;
    // The plate is added before the label, to lie under it, and gets its size only now that the
    // text has been measured. It reaches 25 units past the text on each side.
    plate.size = {name.size.x + 50 * u, 20 * u};
    plate.cornerRadius = 10 * u;
    plate.alpha = 0.7;
}

} // namespace vellmoor
