#pragma once

#include "hud/ItemIcon.hpp"
#include "runtime/SavedGame.hpp"

namespace vellmoor {

class HudButtons;

/// The row of the player's items at the foot of the screen, six to a page, of which one may be selected.
class Satchel {
public:
    static constexpr int pageLength = 6;

    Satchel(Game& game, Group& layer, HudButtons& buttons);

    /// On its first page.
    void open();
    void close();
    bool isOpen() const { return isOpen_; }
    bool isSliding() const { return slide.isPending(); }

    // Each changes and saves the list at once, and shows the change after the delay.
    void add(Item item, Duration delay, const SavedAt& where);
    void removeAndClose(Item item, Duration delay, const SavedAt& where);
    void removeAndKeep(Item item, Duration delay, const SavedAt& where);
    void replace(Item item, Item replacement, Duration delay, const SavedAt& where);

    std::optional<Item> selection() const { return selection_; }
    void select(Item item);
    void clearSelection();

    /// Makes every icon anew, and shows the first page.
    void rebuild();
    /// From 0.
    int shownPage() const { return shownPage_; }
    /// Null unless the item is on the page shown. The next redraw destroys the icon.
    ItemIcon* iconOnPage(Item item) const;

    std::function<void(Item)> onIconTap;
    std::function<void()> onSelectionCleared;

private:
    void addBackground();
    Image& addArrow(std::string name, double x, int step);
    void slideTo(double y, Ease ease);
    void changed(Duration delay, const SavedAt& where, std::function<void()> redraw);
    std::optional<int> pageOf(Item item) const;
    void redrawAt(int newPage);
    void turnTo(int newPage);
    void popIn(ItemIcon* icon);
    void showName(Item item);

    Game& game;
    HudButtons& buttons;
    const double u;
    /// Every redraw destroys all the icons, and this spares it loading their sheet again.
    const std::shared_ptr<Texture> sheetTexture;
    const Sheet sheet;

    Group& inventoryGroup;
    Group& row;
    Group& nameLabel;
    Image& forwardArrow;
    Image& backArrow;
    std::vector<ItemIcon*> icons;

    bool isOpen_ = false;
    std::optional<Item> selection_;
    int shownPage_ = 0;
    /// The page that a redraw still to come will show.
    int page = 0;
    Timer slide;
    Director director;
};

} // namespace vellmoor
