#pragma once

#include "engine/DrawList.hpp"

#include <compare>

namespace vellmoor {

/// The shader for one kind of quad. Each does only what its kind needs, because software OpenGL pays for every line.
class Program {
public:
    struct Kind {
        bool textured = false;
        bool rounded = false;
        Filter::Kind filter = Filter::Kind::none;
        int masks = 0;

        auto operator<=>(const Kind&) const = default;
    };

    explicit Program(const Kind& kind);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The quad's texture is expected on unit 0 and its masks on the units that follow.
    void use(const Quad& quad, const Corners& corners, const Transform& toClip, double seconds) const;

private:
    unsigned name;
    struct {
        int corners, toClip, toMask, region, colour, size, parameters, seconds, border, borderColour;
    } uniforms{};
};

} // namespace vellmoor
