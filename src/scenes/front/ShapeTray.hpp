#pragma once

#include "engine/Geometry.hpp"

#include <array>
#include <bitset>

namespace vellmoor {

/// The shape board's nine holes, each of which takes only its own piece.
class ShapeTray {
public:
    struct Piece {
        Vec2 start;
        Vec2 hole;
    };
    static constexpr std::array<Piece, 9> pieces{{
        {{216, 123}, {498, 168}},
        {{100, 167}, {607, 278}},
        {{216, 233}, {498, 278}},
        {{92, 280}, {387, 167}},
        {{195, 343}, {497, 388}},
        {{212, 455}, {607, 169}},
        {{273, 569}, {607, 388}},
        {{389, 562}, {386, 389}},
        {{519, 572}, {387, 278}},
    }};

    /// Seats a piece that is let go near enough to its hole. Tells whether it did.
    bool drop(std::size_t piece, Vec2 at) {
        seated[piece] = (at - pieces.at(piece).hole).length() <= snapDistance;
        return seated[piece];
    }
    void fill() { seated.set(); }
    void clear() { seated.reset(); }

    [[nodiscard]] bool holds(std::size_t piece) const { return seated[piece]; }
    [[nodiscard]] bool isFull() const { return seated.all(); }

private:
    static constexpr double snapDistance = 50;

    std::bitset<pieces.size()> seated;
};

} // namespace vellmoor
