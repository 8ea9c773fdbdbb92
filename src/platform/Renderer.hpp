#pragma once

#include "engine/Time.hpp"
#include "platform/GlTexture.hpp"
#include "platform/Pixels.hpp"
#include "platform/Program.hpp"

#include <map>

namespace vellmoor {

/// Draws frames with OpenGL ES 3. It needs a current context for all its life.
class Renderer {
public:
    /// Where a frame goes: a rectangle of a framebuffer, in pixels.
    struct Target {
        unsigned framebuffer = 0;
        Bounds viewport;
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the framebuffer to black and fills the viewport with a frame of this size. `time` moves the filters.
    void draw(const DrawList& frame, Vec2 size, Duration time, const Target& target);
    /// Draws off the screen, pixel for pixel, and reads the result back.
    Pixels capture(const DrawList& frame, Vec2 size, Duration time);

private:
    struct Pass {
        Target target;
        Transform toClip;
        /// Pixels to one unit of the frame.
        double scale = 1;
    };

    void drawPass(const DrawList& frame, const Pass& pass, float clearAlpha);
    void drawQuad(const Quad& quad, const Pass& pass);
    TargetTexture& drawContent(const Quad& quad, const Pass& outer);

    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    std::map<Program::Kind, Program> programs;
    double seconds = 0;
    /// The snapshots' textures in the order that they are drawn, kept from one frame for the next.
    std::vector<std::unique_ptr<TargetTexture>> layers;
    std::size_t layersUsed = 0;
};

} // namespace vellmoor
