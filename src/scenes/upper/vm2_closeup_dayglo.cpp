#include "scenes/common/Place.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr int tileCount = 9;
constexpr Vec2 home{301, 119};
constexpr double tileSpacing = 200;
constexpr int centreTile = 5;

/// The closet's glowing panel in the dark: one picture on nine square tiles, each turned some way. Put upright, the
/// panel slides aside onto a cue ball and an extension cord hidden behind it. The centre tile is missing at first.
class GlowTiles : public CloseUp {
public:
    explicit GlowTiles(Game& game) : CloseUp(game, "vm2_closeup_dayglo_bg.jpg") {
        offer("cueBall", "vm2_closeup_dayglo_cueball.jpg", {333, 488}, gameData.cueBallTaken, invCueBall,
              Text::cueBallTaken);
        offer("extensionCord", "vm2_closeup_dayglo_extensioncord.jpg", {638, 355}, gameData.extensionCordTaken,
              invExtensionCord, Text::extensionCordTaken);
        if (!gameData.glowCentreTilePlaced) addGap();
        Group& window = maskedGroup("vm2_closeup_dayglo_mask.jpg");
        panel = &window.addGroup(gameData.glowTilesSolved ? Vec2{-300, home.y} : home);
        for (int tile = 1; tile <= tileCount; ++tile) addTile(tile);
    }

private:
    struct Tile {
        Group* group;
        Image* picture;
        Image* bevel;
    };

    /// A reward lies behind the panel, and shows once the panel has gone.
    void offer(std::string name, std::string_view picture, Vec2 at, bool& taken, Item item, Text text) {
        Image& thing = touchableOverlay(std::move(name), picture, at, gameData.glowTilesSolved && !taken);
        rewards.push_back(&thing);
        thing.onTap([this, &thing, &taken, item, text] {
            if (gameData.glowTilesSolved && takeItem(taken, item, text)) thing.hide();
        });
    }

    void addGap() {
        gap = &touchableOverlay("gap", "vm2_closeup_dayglo_missing.jpg", {501, 319}, true);
        gap->onTap([this] { useItem(invGlowInTheDarkTile, Text::glowTileMissing, [this] { placeCentreTile(); }); });
    }

    void addTile(int number) {
        const int index = number - 1;
        Group& group = panel->addGroup({tileSpacing * (index % 3), tileSpacing * (index / 3)});
        const int turns = turnsOf(number);
        group.rotation = turns * 90;
        Image& picture = overlay(group, fmt::format("vm2_closeup_dayglo_p{}.jpg", number), {}, true);
        // The bevel catches the light from one side only, so it keeps its place while the tile turns beneath it.
        Image& bevel = overlay(group, "vm2_closeup_dayglo_bevel.png", {}, true);
        bevel.rotation = -turns * 90;
        picture.name = fmt::format("tile{}", number);
        const bool inPlace = number != centreTile || gameData.glowCentreTilePlaced;
        picture.hitTestable = inPlace;
        picture.show(inPlace);
        bevel.show(inPlace);
        picture.onTap([this, number] {
            if (!gameData.glowTilesSolved) turn(number);
        });
        tiles.at(index) = {&group, &picture, &bevel};
    }

    int& turnsOf(int tile) { return gameData.glowTileTurns.at(tile - 1); }

    void placeCentreTile() {
        useUp(invGlowInTheDarkTile, gameData.glowCentreTilePlaced);
        playSFX("vm2_sfx_place_dayglo_tile");
        const Tile& centre = tiles.at(centreTile - 1);
        centre.picture->show();
        centre.picture->hitTestable = true;
        centre.bevel->show();
        gap->hide();
        gap->hitTestable = false;
    }

    [[nodiscard]] bool allUpright() const {
        return std::ranges::all_of(gameData.glowTileTurns, [](int turns) { return turns == 0; });
    }

    /// A quarter turn clockwise, saved as the tap lands; the board is won in the tap that sets the last tile right.
    void turn(int number) {
        remember(turnsOf(number), (turnsOf(number) + 1) % 4);
        const bool wins = allUpright();
        if (wins) {
            markHintDone(Hint::solveGlowTiles);
            remember(gameData.glowTilesSolved);
        }

        playSFX("vm2_sfx_tile_spin");
        const Tile& tile = tiles.at(number - 1);
        animate(*tile.bevel, 250ms).fadeTo(0).then([this, bevel = tile.bevel] {
            bevel->rotation -= 90;
            animate(*bevel, 250ms).fadeTo(1);
        });
        animate(*tile.group, 500ms)
            .rotateBy(90)
            .ease(Ease::outQuad)
            .holdingBusy()
            .then([this, group = tile.group, wins] {
                if (group->rotation >= 360) group->rotation -= 360;
                if (wins) slideAway();
            });
    }

    /// The panel dims, sinks a little into the wall and slides off to the left. Taps wait until it has gone.
    void slideAway() {
        playSFX("vm2_sfx_solve_dayglo");
        after(500ms, [this] {
            for (Image* reward : rewards) reward->show();
        });
        animate(*panel, 500ms).moveTo({home.x, 133}).scaleTo(0.97);
        for (const Tile& tile : tiles) animate(*tile.picture, 300ms).to(tile.picture->tint, Color::grey(0.6));
        animate(*panel, 1200ms).xTo(-300).ease(Ease::inOutQuad).after(500ms).holdingBusy();
    }

    std::vector<Image*> rewards;
    Image* gap = nullptr;
    Group* panel = nullptr;
    std::array<Tile, tileCount> tiles{};
};

} // namespace

std::unique_ptr<Scene> makeGlowTiles(Game& game) { return std::make_unique<GlowTiles>(game); }

} // namespace vellmoor
