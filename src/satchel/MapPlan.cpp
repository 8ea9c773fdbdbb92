/*
 * Lays the visited places out on a grid of tiles, joins diagonal neighbours, and limits how far
 * the map can be dragged. The constructor settles the bounds, the starting position and the
 * connectors once; `limited` then only reads them.
 */
#include "satchel/MapPlan.hpp"

#include "runtime/Screen.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

using enum MapLocation;

/// Neighbours across a corner, the lower one first.
constexpr std::pair<MapLocation, MapLocation> diagonals[] = {
    {frontYard2, frontOfHouse},
    {underPorch, frontOfHouse},
    {frontOfHouse, foyer},
    {frontOfHouse, frontPorch},
    {outsideGarage, garage},
    {patio, bridge},
    {foyer, landing},
    {diningRoom, kitchen},
    {bridge, outsideLab},
    {turningRoom, attic1},
    {backHallway, library},
    {landing, study},
    {landing, masterBedroom},
    {mudRoom, backYard},
    {attic1, attic2},
    {masterBedroom, bathroom},
    {oldBasement, oldLab},
    {oldBasement, oldFoyer},
    {oldUpstairsHall, oldBathroom},
    {oldUpstairsHall, oldKidsRoom},
};

/// The part of the scene that every edge of the map can be brought into.
constexpr Bounds window{{160, 0}, {800, 640}};
constexpr double margin = 10;

} // namespace

// `visited` must not be empty, as its first place seeds the bounds. The start puts the current
// place at the scene's centre.
MapPlan::MapPlan(std::span<const MapLocation> visited, MapLocation current)
    : bounds_(Bounds::around(centreOf(visited.front()), tileSize)), start_(sceneCentre - centreOf(current)) {
    for (const MapLocation place : visited)
        bounds_ = bounds_.including(centreOf(place) - tileSize / 2).including(centreOf(place) + tileSize / 2);

    const auto seen = [visited](MapLocation place) { return std::ranges::find(visited, place) != visited.end(); };
    for (const auto& [lower, upper] : diagonals) {
        const Vec2 from = centreOf(lower);
        const Vec2 to = centreOf(upper);
        // A connector needs both its ends visited. The flag is set when the upper place lies to
        // the left.
        if (seen(lower) && seen(upper)) connectors_.push_back({"map_diagonal.png", (from + to) / 2, to.x < from.x});
    }
    if (seen(frontYard2) && seen(patio)) connectors_.push_back({"map_diagonal_14_30.png", {366, -314}});
}

Vec2 MapPlan::centreOf(MapLocation place) {
    constexpr int columns = 9;
    const int cell = static_cast<int>(place) - 1;
    // Places count from 1, and rows run towards negative y: number 14 is cell 13, so column 4 and
    // row -2.
    return Vec2(cell % columns, -(cell / columns + 1)) * tileSize;
}

// An edge of the map that starts outside the window may be pulled in, plus the margin; one already
// inside allows no movement that way. With a left edge starting at 100, the overhang is 60 and the
// map may move 70 to the right.
Vec2 MapPlan::limited(Vec2 position) const {
    const auto along = [&](double Vec2::*axis) {
        const double nearOverhang = window.min.*axis - (bounds_.min + start_).*axis;
        const double farOverhang = (bounds_.max + start_).*axis - window.max.*axis;
        return std::clamp(position.*axis, start_.*axis - (farOverhang > 0 ? farOverhang + margin : 0),
                          start_.*axis + (nearOverhang > 0 ? nearOverhang + margin : 0));
    };
    return {along(&Vec2::x), along(&Vec2::y)};
}

} // namespace vellmoor
