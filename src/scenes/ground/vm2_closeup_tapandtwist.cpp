#include "scenes/common/Place.hpp"
#include "scenes/ground/TapTwistBoard.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

using Board = TapTwistBoard;

/// One square of the jigsaw, with the bevel it shows upright and the one it shows turned.
struct Tile {
    int number;
    Group& group;
    Image& shadow;
    Image& picture;
    Image& upright;
    Image& turned;
    Image& highlight;
};

/// The jigsaw on the dining table. A tap picks a tile up and a second tap swaps it with another, and a tile in an
/// even cell lies turned. One tile is missing until the puzzle piece is put in; when all lie home, the box beside
/// the board opens.
class TapAndTwist : public CloseUp {
public:
    explicit TapAndTwist(Game& game) : CloseUp(game, "vm2_closeup_tapandtwist_bg.jpg") {
        // The board lies a little askew on the table.
        frameLayer.rotation = tileLayer.rotation = -1;
        // The taps hold on to their tiles, so the list never grows past its first room.
        tiles.reserve(Board::tileCount);
        for (int cell = 1; cell <= Board::tileCount; ++cell) addFrame(cell);
        for (int number = 1; number <= Board::tileCount; ++number) addTile(number);
        if (!placed()) frameOf(cellOf(missing())).hide();
    }

private:
    [[nodiscard]] bool placed() const { return gameData.tapTwistPiecePlaced; }
    [[nodiscard]] int cellOf(const Tile& tile) const { return gameData.tapTwistTileCell[tile.number - 1]; }
    [[nodiscard]] bool isVisible(const Tile& tile) const { return tile.number != Board::missingTile || placed(); }
    Tile& missing() { return tiles[Board::missingTile - 1]; }
    Image& frameOf(int cell) { return *frames[cell - 1]; }

    void addFrame(int cell) {
        const bool turned = Board::isTurned(cell);
        const Vec2 at = Board::centreOf(cell) + (turned ? Vec2{0, 4} : Vec2{3, 4});
        Image& frame = frameLayer.addImage(turned ? "vm2_tapntwist_3D_H.png" : "vm2_tapntwist_3D_V.png", at);
        frame.rotation = Board::angleOf(cell);
        frames[cell - 1] = &frame;
    }

    void addTile(int number) {
        const int cell = gameData.tapTwistTileCell[number - 1];
        Group& group = tileLayer.addGroup(Board::centreOf(cell));
        group.rotation = Board::angleOf(cell);
        Image& shadow = group.addImage("vm2_tapntwist_shadow.png");
        shadow.hide();
        Image& picture = group.addImage(inThisLight(fmt::format("vm2_tapntwist_{}.png", number)));
        Image& upright = group.addImage("vm2_tapntwist_bevel_v.png");
        Image& turned = group.addImage("vm2_tapntwist_bevel_h.png");
        Image& highlight = group.addImage("vm2_tapntwist_hl.png");
        highlight.blend = Blend::add;
        highlight.hide();
        Tile& tile = tiles.emplace_back(Tile{number, group, shadow, picture, upright, turned, highlight});
        showBevel(tile, Board::isTurned(cell));
        if (!isVisible(tile)) hideTile(tile);

        Rectangle& square = group.addRectangle({}, {Board::pitch, Board::pitch});
        square.alpha = 0;
        square.hitTestable = true;
        square.named(fmt::format("tile{}", number)).onTap([this, &tile] { tap(tile); });
    }

    static void showBevel(Tile& tile, bool turned) {
        tile.upright.show(!turned);
        tile.turned.show(turned);
    }
    static void hideTile(Tile& tile) {
        for (Image* part : {&tile.picture, &tile.upright, &tile.turned}) part->hide();
    }

    void tap(Tile& tile) {
        if (isVisible(tile)) playSFX("vm2_sfx_puzzle_piece");
        if (selected == &tile) deselect();
        else if (selected) swap(*selected, tile);
        else if (isVisible(tile)) select(tile);
        else useItem(invPuzzlePiece, Text::jigsawPieceMissing, [this] { placePiece(); });
    }

    void select(Tile& tile) {
        selected = &tile;
        tile.highlight.alpha = 0.6;
    }
    void deselect() {
        if (selected) selected->highlight.hide();
        selected = nullptr;
    }

    /// The piece is saved, and the puzzle too if that was all it needed, before it is seen to drop in.
    void placePiece() {
        useUp(invPuzzlePiece, gameData.tapTwistPiecePlaced);
        if (Board::isSolved(gameData.tapTwistTileCell, true)) remember(gameData.tapTwistSolved);
        Tile& tile = missing();
        tile.picture.show();
        showBevel(tile, Board::isTurned(cellOf(tile)));
        frameOf(cellOf(tile)).show();
        playSFX("vm2_sfx_puzzle_piece");
        finishMove();
    }

    /// Both tiles rise, trade places and angles, and settle. The swap, and the win it may make, are saved first.
    void swap(Tile& moving, Tile& other) {
        moving.group.toFront();
        other.group.toFront();
        moving.highlight.hide();
        const Vec2 from = moving.group.position;
        const Vec2 to = other.group.position;
        const int a = Board::cellAt(from);
        const int b = Board::cellAt(to);
        gameData.tapTwistTileCell[moving.number - 1] = b;
        gameData.tapTwistTileCell[other.number - 1] = a;
        if (Board::isSolved(gameData.tapTwistTileCell, placed())) gameData.tapTwistSolved = true;
        saveGameData();

        reframe(a);
        reframe(b);
        lift(moving, b);
        lift(other, a);
        move(other, a);
        move(moving, b).holdingBusy().then([this] { finishMove(); });
    }

    /// A cell's frame hides while its tiles change places, and comes back unless the hole is left above it.
    void reframe(int cell) {
        Image& frame = frameOf(cell);
        frame.hide();
        if (!placed() && cellOf(missing()) == cell) return;
        animate(frame, 100ms).fadeTo(1).after(500ms);
    }

    void lift(Tile& tile, int into) {
        if (!isVisible(tile)) return;
        const bool turned = Board::isTurned(into);
        animate(tile.turned, 600ms).fadeTo(turned ? 1 : 0).ease(Ease::outQuad);
        animate(tile.upright, 600ms).fadeTo(turned ? 0 : 1).ease(Ease::outQuad);
        animate(tile.group, 300ms).scaleTo(1.2);
        animate(tile.group, 300ms).scaleTo(1).after(300ms).ease(Ease::outQuad);
        animate(tile.shadow, 300ms).moveTo({20, 20}).fadeTo(0.6);
        animate(tile.shadow, 300ms).moveTo({}).fadeTo(0).after(300ms).ease(Ease::outQuad);
    }

    /// Lands on the cell's centre and angle exactly: the next swap reads the cell from where the tile stands.
    Animation move(Tile& tile, int into) {
        return animate(tile.group, 600ms)
            .moveTo(Board::centreOf(into))
            .rotateTo(Board::angleOf(into))
            .ease(Ease::outQuad);
    }

    void finishMove() {
        selected = nullptr;
        if (gameData.tapTwistSolved) after(500ms, [this] { leave(vm2_closeup_utilityknife, slideUp); }).holdingBusy();
    }

    Group& frameLayer = addGroup();
    Group& tileLayer = addGroup();
    std::array<Image*, Board::tileCount> frames{};
    std::vector<Tile> tiles;
    Tile* selected = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeTapAndTwist(Game& game) { return std::make_unique<TapAndTwist>(game); }

} // namespace vellmoor
