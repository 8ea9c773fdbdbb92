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
        /// Laid over a kept picture of what lies beneath by the shader itself, in the one pass: on a software
        /// renderer that is cheaper than copying the picture and then blending the quad over the copy.
        bool overStill = false;

        auto operator<=>(const Kind&) const = default;
    };

    explicit Program(const Kind& kind);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The quad's texture is expected on unit 0 and its masks on the units that follow.
    void use(const Quad& quad, const Corners& corners, const Transform& toClip, double seconds) const;
    /// For a program over a kept picture: where that picture lies on the target, in pixels. It is expected on the
    /// unit after the masks'.
    void useStill(const Bounds& viewport) const;

private:
    unsigned name;
    struct {
        int corners, toClip, toMask, region, colour, size, parameters, seconds, border, borderColour, stillArea;
    } uniforms{};
};

} // namespace vellmoor
