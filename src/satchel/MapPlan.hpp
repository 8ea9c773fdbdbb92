#pragma once

#include "engine/Geometry.hpp"
#include "runtime/MapLocation.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace vellmoor {

/// Where the visited places lie on the map, in its own coordinates, and how far it may be dragged.
class MapPlan {
public:
    static constexpr Vec2 tileSize{160, 112};

    /// A way between two places that do not share a side.
    struct Connector {
        std::string_view picture;
        Vec2 at;
        bool mirrored = false;
    };

    /// `visited` must not be empty.
    MapPlan(std::span<const MapLocation> visited, MapLocation current);

    static Vec2 centreOf(MapLocation place);

    /// Just holds the tiles.
    [[nodiscard]] Bounds bounds() const { return bounds_; }
    [[nodiscard]] const std::vector<Connector>& connectors() const { return connectors_; }

    /// The map's position in the scene that puts the current place in the middle.
    [[nodiscard]] Vec2 start() const { return start_; }
    /// The nearest position allowed. An edge that starts out of sight may be pulled into it, and no further.
    [[nodiscard]] Vec2 limited(Vec2 position) const;

private:
    Bounds bounds_;
    Vec2 start_;
    std::vector<Connector> connectors_;
};

} // namespace vellmoor
