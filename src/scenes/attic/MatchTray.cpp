#include "scenes/attic/MatchTray.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr Vec2 leftHinge{261, 274};
constexpr Vec2 rightHinge{701, 274};

// Each cover turns on its outer hinge towards the player: its free edge sweeps out past the hinge and grows as it
// comes nearer, so that the picture turns inside out and its back is what shows.
constexpr Corners leftOpen{{-8, 0}, {-8, 0}, {-668, 100}, {-668, -100}};
constexpr Corners rightOpen{{668, -100}, {668, 100}, {8, 0}, {8, 0}};

constexpr Duration swingTime = 1000ms;
/// Halfway through the swing the covers are edge on: from then the backs show, in the shade of the cabinet.
constexpr Duration edgeOn = 500ms;
constexpr Color inShade = Color::grey(0.5);

} // namespace

TrayCabinet::TrayCabinet(Game& game, std::string_view trayPicture)
    : CloseUp(game, "vm2_closeup_matchtwo_bg{}.jpg"), tray(overlay(trayPicture, sceneCentre)),
      leftBack(overlay("vm2_closeup_matchtwo_leftcoverback.jpg", leftHinge)),
      rightBack(overlay("vm2_closeup_matchtwo_rightcoverback.jpg", rightHinge)),
      leftCover(overlay("vm2_closeup_matchtwo_leftcover.jpg", leftHinge, true)),
      rightCover(overlay("vm2_closeup_matchtwo_rightcover.jpg", rightHinge, true)) {}

void TrayCabinet::openSoon() {
    after(1000ms, [this] { openCovers(); }).holdingBusy();
}

void TrayCabinet::openCovers() {
    playSFX("vm2_sfx_tray_drawer_open");
    // Until now the backs are kept out of sight, so that they cannot show through the covers as the close-up fades in.
    for (Image* picture : {&tray, &leftBack, &rightBack}) picture->show();
    for (Image* leaf : {&leftBack, &leftCover}) swingTo(*leaf, leftOpen, 0ms, inShade, edgeOn);
    for (Image* leaf : {&rightBack, &rightCover}) swingTo(*leaf, rightOpen, 0ms, inShade, edgeOn);
    for (Image* cover : {&leftCover, &rightCover}) animate(*cover, 100ms).fadeTo(0).after(edgeOn);
    animate(inside, swingTime).fadeTo(0).holdingBusy();
}

void TrayCabinet::closeCovers(Action shut) {
    playSFX("vm2_sfx_tray_drawer_close");
    constexpr Duration pause = 200ms;
    for (Image* leaf : {&leftBack, &rightBack, &leftCover, &rightCover}) swingTo(*leaf, {}, pause, white, pause);
    for (Image* cover : {&leftCover, &rightCover}) animate(*cover, 100ms).fadeTo(1).after(edgeOn);
    animate(inside, swingTime).fadeTo(1).after(pause).holdingBusy().then(std::move(shut));
}

void TrayCabinet::swingTo(Image& leaf, const Corners& corners, Duration delay, Color tint, Duration tintDelay) {
    animate(leaf, swingTime).to(leaf.corners, corners).after(delay).ease(Ease::inOutQuad);
    animate(leaf, 500ms).to(leaf.tint, tint).after(tintDelay);
}

std::vector<TrayCell> twentyTwoPockets(std::string_view highlight) {
    constexpr std::array<double, 6> columns{139, 274, 409, 544, 679, 814};
    constexpr std::array<double, 4> rows{104, 221, 338, 455};
    std::vector<TrayCell> cells;
    int number = 0;
    for (const double y : rows) {
        for (const double x : columns) {
            ++number;
            // The lower left corner is left bare, and a reading glass lies there.
            const bool bareCorner = x == columns.front() && y > rows[1];
            if (!bareCorner) cells.push_back({number, {x, y}, highlight});
        }
    }
    return cells;
}

PairTray::PairTray(Game& game, LookAlikes lookAlikes)
    : TrayCabinet(game, lookAlikes.picture), pieces(std::move(lookAlikes)),
      solved(gameData.matchTraySolved.at(static_cast<std::size_t>(pieces.tray - 1))) {
    for (const TrayCell& cell : pieces.cells) addCell(cell);
    if (pieces.openedOnce && !(gameData.*pieces.openedOnce)) addLid(gameData.*pieces.openedOnce);
    else openSoon();
}

void PairTray::addCell(const TrayCell& cell) {
    Image& light = addImage(cell.highlight, cell.at);
    light.blend = Blend::add;
    light.hide();
    light.hitTestable = true;
    light.name = fmt::format("cell{}", cell.number);
    light.onTap([this, number = cell.number] { choose(number); });
    lights.emplace(cell.number, &light);
}

// The first time, the cabinet waits for the player to open it. The tap that does so reaches no compartment.
void PairTray::addLid(bool& openedOnce) {
    Rectangle& lid = everywhere("lid");
    lid.onTap([this, &lid, &openedOnce] {
        lid.remove();
        remember(openedOnce);
        openCovers();
    });
}

void PairTray::choose(int cell) {
    if (solved) return;
    playSFX("sfx_click");
    const std::optional<int> held = rules.held();
    switch (rules.choose(cell)) {
    case MatchTwo::Outcome::held: lightOf(cell).show(); break;
    case MatchTwo::Outcome::letGo: lightOf(cell).hide(); break;
    case MatchTwo::Outcome::matched: matched(lightOf(*held), lightOf(cell)); break;
    case MatchTwo::Outcome::mismatched: mismatched(lightOf(*held), lightOf(cell)); break;
    }
}

void PairTray::matched(Image& held, Image& chosen) {
    playSFX("vm2_sfx_match2_correct");
    remember(solved);
    chosen.show();
    for (Image* light : {&held, &chosen}) animate(*light, 200ms).fadeTo(0).after(100ms);
    closeCovers([this] { leave(pieces.next, noEffect); });
}

// A wrong pair only fades; the next tap is taken at once, even on a compartment that is still fading.
void PairTray::mismatched(Image& held, Image& chosen) {
    playSFX("vm2_sfx_match2_incorrect");
    popText(Text::notAPair);
    chosen.show();
    for (Image* light : {&held, &chosen}) animate(*light, 200ms).fadeTo(0).after(100ms);
}

Image& PairTray::lightOf(int cell) { return *lights.at(cell); }

} // namespace vellmoor
