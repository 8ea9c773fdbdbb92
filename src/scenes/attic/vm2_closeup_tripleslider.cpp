#include "scenes/attic/TripleSlider.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

struct Track {
    const char* name;
    const char* picture;
    double y;
};

constexpr std::array<Track, 3> tracks{{
    {"triangle", "vm2_closeup_tripleslider_triangle.png", 115},
    {"circle", "vm2_closeup_tripleslider_circle.png", 274},
    {"square", "vm2_closeup_tripleslider_square.png", 436},
}};

/// The lock on the attic door: a triangle, a circle and a square, each dragged along its own slot. Once the garage
/// door has been seen shut on the study's monitor, the door opens with the pieces where its panels carry their marks.
class TripleSliderLock : public CloseUp {
public:
    explicit TripleSliderLock(Game& game) : CloseUp(game, "vm2_closeup_tripleslider_bg.jpg") {
        for (std::size_t i = 0; i < tracks.size(); ++i) addPiece(i);
        if (gameData.monitorClosedDoorSeen) tryAsItComesIn();
    }

private:
    void addPiece(std::size_t index) {
        const Track& track = tracks.at(index);
        Image& piece = addImage(track.picture, {TripleSlider::xOf(gameData.tripleSliderPos.at(index)), track.y});
        piece.name = track.name;
        pieces.at(index) = &piece;
        piece.onTouch([this, &piece](const Touch& touch) { return touchPiece(piece, touch); });
    }

    bool touchPiece(Image& piece, const Touch& touch) {
        if (engine.busy || gameData.tripleSliderSolved) return false;
        const double finger = toLocal(touch.position).x;
        if (touch.began()) grip(piece, finger);
        else if (touch.moved() && &piece == dragged) piece.position.x = TripleSlider::snap(finger - grab);
        else if (touch.ended()) letGo(piece);
        return true;
    }

    void grip(Image& piece, double finger) {
        playSFX("sfx_click");
        if (!dragged) dragged = &piece;
        piece.takeFocus();
        piece.toFront();
        grab = finger - piece.position.x;
    }

    // Every lift saves where the pieces stand, moved or not, and tries the door.
    void letGo(Image& piece) {
        piece.releaseFocus();
        dragged = nullptr;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            gameData.tripleSliderPos.at(i) = TripleSlider::placeAt(pieces.at(i)->position.x);
        if (!gameData.monitorClosedDoorSeen || !TripleSlider::opens(gameData.tripleSliderPos)) return saveGameData();
        unlock();
        swingOpen();
    }

    // Pieces left standing right open the door a moment after the player comes back knowing they are right. The door
    // is unlocked as the lock comes in, so that it stays open whatever happens in that moment.
    void tryAsItComesIn() {
        if (!TripleSlider::opens(gameData.tripleSliderPos)) {
            holdBusyFor(1000ms);
            return;
        }
        unlock();
        after(1000ms, [this] { swingOpen(); }).holdingBusy();
    }

    void unlock() {
        gameData.tripleSliderSolved = true;
        markHintDone(Hint::solveTripleSlider);
        saveGameData();
    }

    void swingOpen() {
        playSFX("vm2_sfx_attic_door");
        after(200ms, [this] { leave(vm2_turningroom); }).holdingBusy();
    }

    std::array<Image*, 3> pieces{};
    Image* dragged = nullptr;
    double grab = 0;
};

} // namespace

std::unique_ptr<Scene> makeTripleSliderLock(Game& game) { return std::make_unique<TripleSliderLock>(game); }

} // namespace vellmoor
