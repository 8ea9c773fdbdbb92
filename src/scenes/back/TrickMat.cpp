/*
 * Turns a flat picture over by moving its four corners through a table of poses, then swaps it for
 * a second picture at the moment both are seen edge on. A flip runs the rising moves, then
 * turnOver; a fall back undoes the swap, then settle runs the falling moves. Each stage starts the
 * next from the end of its last animation, so the corners one stage leaves behind are where the
 * next begins.
 */
#include "scenes/back/TrickMat.hpp"

#include <span>

namespace vellmoor {
namespace {

constexpr Vec2 centre{700, 550};
constexpr Color shaded = Color::grey(0.1);

/// Half a turn in perspective, from lying flat to lying face down.
constexpr Corners poses[]{
    {{164, 0}, {12, -173}, {-130, -135}, {50, 30}},     {{170, -32}, {16, -205}, {-133, -104}, {48, 63}},
    {{180, -58}, {26, -230}, {-140, -79}, {37, 88}},    {{196, -76}, {38, -249}, {-154, -59}, {22, 108}},
    {{216, -88}, {54, -259}, {-170, -49}, {2, 118}},    {{239, -90}, {72, -259}, {-188, -49}, {-21, 119}},
    {{261, -78}, {90, -246}, {-206, -62}, {-42, 108}},  {{282, -59}, {106, -226}, {-221, -82}, {-62, 90}},
    {{297, -32}, {119, -198}, {-234, -108}, {-79, 66}}, {{310, -2}, {126, -167}, {-242, -140}, {-90, 36}},
    {{310, 30}, {132, -135}, {-249, -174}, {-93, 0}},
};
constexpr Corners flat = poses[0];
constexpr Corners edgeOn = poses[9];
constexpr Corners faceDown = poses[10];
constexpr Corners undersideEdgeOn{{168, 24}, {17, -139}, {-130, -168}, {52, -2}};

struct Move {
    int pose;
    Duration start;
    Duration time;
    Ease ease = Ease::linear;
};

// Stops at pose 9, edge on, after 770 + 100 = 870ms; turnOver goes on from there to pose 10.
constexpr Move rising[]{
    {1, 0ms, 200ms, Ease::inQuad},
    {2, 200ms, 100ms},
    {3, 300ms, 80ms},
    {4, 380ms, 80ms},
    {5, 450ms, 80ms},
    {6, 530ms, 80ms},
    {7, 610ms, 80ms},
    {8, 690ms, 80ms},
    {9, 770ms, 100ms},
};
constexpr Move falling[]{
    {8, 0ms, 200ms},   {7, 200ms, 100ms}, {6, 300ms, 80ms},
    {5, 380ms, 80ms},  {4, 450ms, 80ms},  {3, 530ms, 80ms},
    {2, 610ms, 100ms}, {1, 710ms, 200ms}, {0, 910ms, 400ms, Ease::outQuad},
};

// Queues all the moves at once, each with its own delay. The last one is told by its address,
// which is why the loop takes references; only that one holds `busy` and calls `ended`.
void play(Director& director, Image& mat, std::span<const Move> moves, Director::Action ended = {}) {
    for (const Move& move : moves) {
        Animation step =
            director.animate(mat, move.time).to(mat.corners, poses[move.pose]).after(move.start).ease(move.ease);
        if (&move == &moves.back()) step.holdingBusy().then(ended);
    }
}

} // namespace

// The underside is made first because the top and the coin both read whether it is shown. Exactly
// one side of the mat shows at the start.
TrickMat::TrickMat(Place& patio)
    : patio(patio), pit(patio.maskedGroup("vm2_patio_matmask.jpg")),
      underside(patio.overlay(pit, "vm2_patio_mat2.jpg", centre, patio.gameData.bowlerStatueBowled)),
      top(patio.overlay(pit, "vm2_patio_mat1.jpg", centre, !underside.isShown())),
      coin(patio.overlay("vm2_patio_smallcoin.png", {716, 480}, underside.isShown() && !patio.gameData.oldCoin1Taken)) {
    top.corners = underside.corners = flat;
    if (!patio.housePowered()) top.filter = Filter::desaturate(0.3);
}

void TrickMat::flip(Director::Action landed) {
    patio.animate(top, 400ms).to(top.tint, shaded).after(600ms);
    play(patio, top, rising, [this, landed = std::move(landed)] { turnOver(landed); });
}

void TrickMat::turnOver(Director::Action landed) {
    patio.animate(top, 500ms).to(top.corners, faceDown).ease(Ease::outQuad);
    // The top vanishes in the first 100ms of its last 500ms, while the underside opens out from
    // its own edge-on pose to flat.
    patio.animate(top, 100ms).fadeTo(0);
    patio.animate(coin, 300ms).fadeTo(1).after(150ms);
    underside.corners = undersideEdgeOn;
    underside.show();
    patio.animate(underside, 500ms)
        .to(underside.corners, flat)
        .ease(Ease::outQuad)
        .holdingBusy()
        .then(std::move(landed));
}

void TrickMat::fallBack() {
    patio.animate(coin, 10ms).fadeTo(0).after(60ms);
    patio.animate(underside, 200ms).fadeTo(0).to(underside.corners, undersideEdgeOn).ease(Ease::inQuad);
    // Back to pose 9 first, since the falling moves begin with pose 8.
    patio.animate(top, 200ms).fadeTo(1).to(top.corners, edgeOn).ease(Ease::inQuad).holdingBusy().then([this] {
        settle();
    });
}

void TrickMat::settle() {
    patio.animate(top, 400ms).to(top.tint, white);
    play(patio, top, falling);
}

} // namespace vellmoor
