/*
 * Builds an icon as a pile of layers: the item's picture, a hidden highlight, a badge if the item
 * has a view of its own, and the area that takes taps. Ordinary items are a frame of the shared
 * sheet, while special ones are put together from separate pictures according to the saved game.
 * Only the highlight changes afterwards, so a new color shows once the icon is made again.
 */
#include "hud/ItemIcon.hpp"

#include "hud/Game.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The special pictures come in one size only, that of the largest HUD.
constexpr double specialArtMultiplier = 4;

// The color must be from 0 to 3, or at() throws; 2 gives the red bear.
void drawTeddyBear(Group& picture, int color) {
    constexpr std::array colors{"white", "blue", "red", "purple"};
    picture.addImage(fmt::format("vm2_invitem_special_{}bear.png", colors.at(color)));
}

/// Each region is a whole ball in its color, seen through the region's mask.
void drawCueBall(Group& picture, const std::array<int, 4>& regionColors) {
    // Color 0 is the plain ball, without a suffix. Regions {1, 0, 3, 2} give a red top, a plain
    // upper star, a yellow lower star and a blue bottom.
    constexpr std::array colors{"", "_red", "_blue", "_yellow"};
    const auto [top, upperStar, lowerStar, bottom] = regionColors;
    for (const auto& [region, color] : {std::pair{"bottom", bottom}, std::pair{"top", top},
                                        std::pair{"bottomstar", lowerStar}, std::pair{"topstar", upperStar}})
        picture.addImage(fmt::format("vm2_invitem_special_cueball{}.jpg", colors.at(color)))
            .setMask(fmt::format("vm2_invitem_cueball_{}mask.jpg", region));
}

// A JPEG has no transparency, so a second picture supplies the outline.
void drawMasked(Group& picture, std::string_view name) {
    picture.addImage(fmt::format("vm2_invitem_special_{}.jpg", name))
        .setMask(fmt::format("vm2_invitem_special_{}mask.jpg", name));
}

void drawSpecial(Group& picture, Item item, const GameData& gameData) {
    switch (item) {
    case invTeddyBear: return drawTeddyBear(picture, gameData.teddyBearColor);
    case invCueBall: return drawCueBall(picture, gameData.sprayRegionColor);
    case invEmptyFishbowl: return drawMasked(picture, "fishbowlempty");
    case invFishbowlFilledWithWater: return drawMasked(picture, "fishbowlfilled");
    case invOilcanFilledWithOil: return drawMasked(picture, "oilcan");
    case invOpenedCanOfMotorOil: return drawMasked(picture, "motoroil");
    case invBlockOfIce: return drawMasked(picture, "ice");
    case invDustBunnies: return drawMasked(picture, "dustbunnies");
    // A special item without a case above gets an empty picture.
    default: return;
    }
}

} // namespace

ItemIcon::ItemIcon(Engine& engine, const Game& game, const Sheet& sheet, Item item, std::function<void()> tapped)
    : Group(engine), item(item) {
    const double u = game.screen.retinaMultiplier;
    const ItemName itemName = game.saved.inv.nameOf(item, game.texts());

    if (itemName.specialIcon) {
        Group& picture = addGroup();
        // At a multiplier of 2 the art is drawn at half its size.
        picture.setScale(u / specialArtMultiplier);
        drawSpecial(picture, item, game.saved.gameData);
    } else {
        // The item's number is its frame, so the order of the items and that of the sheet must
        // agree.
        add<Sprite>({}, sheet).setFrame(static_cast<int>(item));
    }
    highlight = &addImage(game.screen.hudPicture("invitem_hl"));
    highlight->hide();
    if (itemName.itemView) addImage(game.screen.hudPicture("invitem_badge"), Vec2(18, -19) * u);
    // At 46 units wide, the areas of neighbors 48 units apart do not overlap.
    hotspot(std::string(identifierOf(item)), {}, Vec2(46, 48) * u).onTap(std::move(tapped));
}

} // namespace vellmoor
