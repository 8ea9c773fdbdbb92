#include "scenes/back/SlidingBoard.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

using Cell = SlidingBoard::Cell;

constexpr Vec2 centreOf(Cell cell) { return Vec2{130, 110} + Vec2{cell.column - 1, cell.row - 1} * 140; }

/// The outer column that a tile ends under when the board parts.
constexpr Cell partedFrom(Cell cell) {
    return {cell.row, cell.column <= SlidingBoard::columns / 2 ? 1 : SlidingBoard::columns};
}

std::string pictureOf(int tile) {
    if (tile == SlidingBoard::gap) return "vm2_closeup_woodglasspuzzle_hole.png";
    if (SlidingBoard::isGlass(tile)) return "vm2_closeup_woodglasspuzzle_glass.jpg";
    return "vm2_closeup_woodglasspuzzle_tile" + std::to_string(tile) + ".jpg";
}

/// The panel of sliding tiles. With glass over its three lamps it parts, and there is the moose antler.
class WoodGlassPuzzle : public CloseUp {
public:
    explicit WoodGlassPuzzle(Game& game) : CloseUp(game, "vm2_closeup_woodglasspuzzle_bg.jpg") {
        hear(crickets, 0.2); // The treehouse's level.
        animate(secondBackground, 200ms).fadeTo(1).after(1000ms);
        panel.setMask("vm2_closeup_woodglasspuzzle_tilegroupmask.jpg", sceneCentre);
        for (const int tile : board.layout()) addTile(tile);
        addImage("vm2_closeup_woodglasspuzzle_shadows.png", sceneCentre);
        for (const Cell cell : SlidingBoard::lamps) addLamp(cell);

        if (gameData.woodGlassPuzzleSolved) {
            imageOf(SlidingBoard::gap).hide();
            if (gameData.woodGlassTilesParted) showParted();
            else part();
        } else if (gameData.generatorRunning) {
            updateLamps();
        }
    }

private:
    struct Lamp {
        Cell cell;
        Image& light;
        Image& halo;
    };

    static constexpr Duration slideTime = 400ms;
    static constexpr Duration partingTime = 2 * slideTime;

    Image& imageOf(int tile) { return *tiles.at(tile - 1); }

    void addTile(int tile) {
        Image& image = panel.addImage(pictureOf(tile), centreOf(board.cellOf(tile)));
        tiles.at(tile - 1) = &image;
        if (tile != SlidingBoard::gap) image.named("tile" + std::to_string(tile)).onTap([this, tile] { push(tile); });
    }

    void addLamp(Cell cell) {
        Image& light = overlay("vm2_closeup_woodglasspuzzle_light1.jpg", centreOf(cell));
        Image& halo = overlay("vm2_closeup_woodglasspuzzle_light2.jpg", centreOf(cell));
        // With the power on, each lamp shines through whatever wooden tile covers it, to show where the glass goes.
        if (gameData.generatorRunning && !gameData.woodGlassPuzzleSolved)
            bulbs.addImage("vm2_closeup_woodglasspuzzle_bulb.png", centreOf(cell));
        halo.size = {402, 392};
        halo.blend = Blend::add;
        lamps.push_back({cell, light, halo});
    }

    void push(int tile) {
        if (gameData.woodGlassPuzzleSolved) return;
        if (!gameData.generatorRunning) return popText(Text::tilesUnpowered);
        if (!board.slide(tile)) return;
        remember(gameData.woodGlassCellTile, board.layout());
        if (board.isSolved()) {
            markHintDone(Hint::solveSlidingTiles);
            remember(gameData.woodGlassPuzzleSolved);
        }

        playSFX("vm2_sfx_wood_tile_slide");
        updateLamps();
        Image& image = imageOf(tile);
        image.toFront();
        vacated.position = image.position;
        vacated.show();
        animate(image, slideTime).moveTo(centreOf(board.cellOf(tile))).ease(Ease::outQuad).holdingBusy().then([this] {
            imageOf(SlidingBoard::gap).position = vacated.position;
            vacated.hide();
            if (board.isSolved()) celebrate();
        });
    }

    /// A light goes out as its glass leaves, and comes on as one arrives.
    void updateLamps() {
        for (const auto& [cell, light, halo] : lamps) {
            cancelAnimationsOf(light);
            cancelAnimationsOf(halo);
            if (board.hasGlassOn(cell)) {
                animate(light, 100ms).fadeTo(1).after(390ms);
                animate(halo, 100ms).fadeTo(1).after(390ms);
            } else {
                light.hide();
                animate(halo, 200ms).fadeTo(0);
            }
        }
    }

    void celebrate() {
        playSFX("vm2_sfx_solved_wood_puzzle");
        animate(bulbs, 200ms).fadeTo(0).after(1000ms);
        for (const Lamp& lamp : lamps) {
            animate(lamp.light, 200ms).fadeTo(0).after(1000ms);
            animate(lamp.halo, 200ms).fadeTo(0).after(1000ms);
        }
        // Solved in the tap; the halves part after the lamps go out, or on the next visit if the game stops before.
        animate(imageOf(SlidingBoard::gap), 200ms).fadeTo(0).after(1000ms).holdingBusy().then(onceShown([this] {
            part();
            holdBusyFor(partingTime);
        }));
    }

    /// Each half slides outwards like a telescope: the inner columns pass under the outer, and all arrive together.
    void part() {
        remember(gameData.woodGlassTilesParted);
        showRecess();
        for (const int steps : {2, 1, 0}) {
            for (const int tile : board.layout()) {
                const Cell cell = board.cellOf(tile);
                const Cell goal = partedFrom(cell);
                if (std::abs(goal.column - cell.column) != steps) continue;
                imageOf(tile).toFront();
                animate(imageOf(tile), steps * slideTime).moveTo(centreOf(goal)).after(partingTime - steps * slideTime);
            }
        }
    }

    void showParted() {
        showRecess();
        for (const int tile : board.layout()) imageOf(tile).position = centreOf(partedFrom(board.cellOf(tile)));
    }

    void showRecess() {
        antler.show(!gameData.mooseAntlerTaken);
        emptyRecess.show(gameData.mooseAntlerTaken);
        antler.named("antler").onTap([this] {
            if (takeItem(gameData.mooseAntlerTaken, invMooseAntler, Text::mooseAntlerTaken)) emptyRecess.show();
            antler.hide();
        });
    }

    SlidingBoard board{gameData.woodGlassCellTile};
    Image& secondBackground = overlay("vm2_closeup_woodglasspuzzle_bg2.jpg", sceneCentre);
    /// Under the tiles, seen only through their holes.
    Group& bulbs = addGroup();
    Group& panel = addGroup();
    Image& antler = overlay(panel, "vm2_closeup_woodglasspuzzle_antler1.jpg", sceneCentre);
    Image& emptyRecess = overlay(panel, "vm2_closeup_woodglasspuzzle_antler2.jpg", sceneCentre);
    /// A second gap, uncovered by the tile that is sliding into the first.
    Image& vacated = overlay(panel, pictureOf(SlidingBoard::gap), {});
    std::array<Image*, SlidingBoard::gap> tiles{};
    std::vector<Lamp> lamps;
};

} // namespace

std::unique_ptr<Scene> makeWoodGlassPuzzle(Game& game) { return std::make_unique<WoodGlassPuzzle>(game); }

} // namespace vellmoor
