/*
 * Draws a garage door as four panel pictures and rolls it up or down from tables of timed moves.
 * The constructor puts the panels in one of the two end shapes; open and close then each pass a
 * table to play, which queues all its rows at once and calls back when the last one ends. The
 * panels keep their positions throughout, and only their corners and tints are animated.
 */
#include "scenes/front/SectionalDoor.hpp"

#include <fmt/format.h>

namespace vellmoor {

struct SectionalDoor::Move {
    Duration start;
    Duration time;
    std::size_t panel;
    Corners shape;
    /// A panel darkens as it tilts back under the roof.
    double grey;
    Ease ease = Ease::linear;
    // Follows the move's own time unless a row says otherwise. In closing, the top panel takes
    // 1000ms to come down but has its full brightness after 600ms.
    Duration greyTime = time;
};

namespace {

constexpr std::array panelYs{103, 190, 261, 345};

// The door stands at an angle, so its nearer, right edge travels further.
constexpr Corners down{};
// The corners run top left, bottom left, bottom right, top right. Offsets count from the closed
// door and do not add up from row to row.
constexpr Corners raised1{{0, -80}, {0, -80}, {0, -100}, {0, -100}};
constexpr Corners raised2{{0, -140}, {0, -140}, {0, -180}, {0, -180}};
constexpr Corners raised3{{0, -210}, {0, -210}, {0, -260}, {0, -260}};
constexpr Corners tipping1{{5, -80}, {0, -80}, {0, -100}, {2, -100}};
constexpr Corners tipping2{{5, -140}, {0, -140}, {0, -180}, {0, -180}};
constexpr Corners tipping3{{5, -210}, {0, -210}, {0, -260}, {0, -260}};
constexpr Corners righting1{{0, -80}, {0, -80}, {0, -100}, {2, -100}};
// The open door's shapes, top panel first. The constructor uses them directly and each panel's
// last row in opening ends on them, so both ways must agree. The top corners lean to the right
// while the bottom ones hardly shift sideways, which tilts the panel back.
constexpr std::array<Corners, 4> stowed{{
    {{60, -80}, {0, -80}, {0, -100}, {20, -100}},
    {{50, -138}, {-12, -138}, {6, -180}, {20, -180}},
    {{40, -210}, {-15, -210}, {6, -260}, {20, -260}},
    {{25, -270}, {-22, -270}, {7, -345}, {10, -345}},
}};

/// The whole door rises, and the panels stop one by one, top first.
constexpr auto opening = std::to_array<SectionalDoor::Move>({
    {500ms, 800ms, 0, stowed[0], 0.5, Ease::inQuad},
    {500ms, 800ms, 1, tipping1, 0.8, Ease::inQuad},
    {500ms, 800ms, 2, raised1, 1, Ease::inQuad},
    {500ms, 800ms, 3, raised1, 1, Ease::inQuad},
    {1300ms, 400ms, 1, stowed[1], 0.5},
    {1300ms, 400ms, 2, tipping2, 0.8},
    {1300ms, 400ms, 3, raised2, 1},
    {1700ms, 400ms, 2, stowed[2], 0.5},
    {1700ms, 400ms, 3, tipping3, 0.9},
    {2100ms, 600ms, 3, stowed[3], 0.8},
});

/// The bottom panel takes the others along in turn, and the door drops the last of the way with a bounce.
constexpr auto closing = std::to_array<SectionalDoor::Move>({
    {500ms, 800ms, 3, raised3, 0.8, Ease::inQuad},
    {1300ms, 400ms, 2, raised2, 0.8},
    {1300ms, 400ms, 3, raised2, 1},
    {1700ms, 400ms, 1, righting1, 0.8},
    {1700ms, 400ms, 2, raised1, 1},
    {1700ms, 400ms, 3, raised1, 1},
    {2100ms, 1000ms, 0, down, 1, Ease::outBounce, 600ms},
    {2100ms, 1000ms, 1, down, 1, Ease::outBounce, 400ms},
    {2100ms, 1000ms, 2, down, 1, Ease::outBounce},
    {2100ms, 1000ms, 3, down, 1, Ease::outBounce},
});

} // namespace

SectionalDoor::SectionalDoor(Place& place, Group& parent, bool isOpen) : place(place) {
    Group& doorway = Place::maskedGroup(parent, "vm2_outsidegarage_doormask.png");
    for (std::size_t index = 0; index < panels.size(); ++index) {
        // The pictures are numbered from 1, the panels from 0.
        Image& panel = place.overlay(doorway, fmt::format("vm2_outsidegarage_door{}.png", index + 1),
                                     {665, panelYs.at(index)}, true);
        panel.corners = isOpen ? stowed.at(index) : down;
        panels.at(index) = &panel;
    }
}

void SectionalDoor::open(Director::Action arrived) {
    place.playSFX("vm2_sfx_open_garage");
    play(opening, std::move(arrived));
}

void SectionalDoor::close(Director::Action arrived) {
    place.playSFX("vm2_sfx_close_garage");
    play(closing, std::move(arrived));
}

void SectionalDoor::play(std::span<const Move> moves, Director::Action arrived) {
    for (const Move& move : moves) {
        Image& panel = *panels.at(move.panel);
        // Rows wait out their own start times, so two rows for one panel must not overlap. When
        // opening, panel 1 moves from 500 to 1300ms and then from 1300 to 1700ms.
        place.animate(panel, move.time).to(panel.corners, move.shape).after(move.start).ease(move.ease);
        place.animate(panel, move.greyTime).to(panel.tint, Color::grey(move.grey)).after(move.start);
    }
    // The last row stands for the end of the whole run, so no other row may finish later. That
    // gives 2100 + 600 = 2700ms for opening and 3100ms for closing.
    place.after(moves.back().start + moves.back().time, std::move(arrived)).holdingBusy();
}

} // namespace vellmoor
