#pragma once

#include "engine/Time.hpp"
#include "platform/GlTexture.hpp"
#include "platform/Pixels.hpp"
#include "platform/Program.hpp"

#include <deque>
#include <map>
#include <span>

namespace vellmoor {

/// Draws frames with OpenGL ES 3. It needs a current context for all its life.
class Renderer {
public:
    /// Where a frame goes: a rectangle of a framebuffer, in pixels.
    struct Target {
        unsigned framebuffer = 0;
        Bounds viewport;
        /// The framebuffer's size, where it is larger than the viewport's far corner.
        std::optional<Vec2> whole;
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the framebuffer to black and fills the viewport with a frame of this size. `time` moves the filters.
    void draw(const DrawList& frame, Vec2 size, Duration time, const Target& target);
    /// Like `draw`, for a target that keeps what was last shown on it, such as a window: draws nothing if the frame
    /// looks as the last one did, and otherwise redraws only what changed over the layers beneath it that did not.
    /// A viewport larger than the frame gets the frame at its own size, scaled up once, with only what would be
    /// blurred by that, such as lettering, drawn over at the viewport's size. Returns whether it drew.
    bool show(const DrawList& frame, Vec2 size, Duration time, const Target& target);
    /// Makes the next `show` draw, as when the window has been uncovered.
    void forget();
    /// How many quads the last `draw` or `show` drew, snapshots' contents included.
    [[nodiscard]] std::size_t quadsDrawn() const { return quadsDrawn_; }
    /// How many pixels those quads, and the pictures copied, covered: what a software renderer's frame costs.
    [[nodiscard]] double pixelsDrawn() const { return pixelsDrawn_; }
    /// Draws off the screen, pixel for pixel, and reads the result back.
    Pixels capture(const DrawList& frame, Vec2 size, Duration time);

private:
    struct Pass {
        Target target;
        Transform toClip;
        /// Pixels to one unit of the frame.
        double scale = 1;
    };

    /// What lies on one target from one frame to the next: the layers at the bottom that stay as they are, drawn
    /// once into a picture of their own and copied from it until one of them changes, and likewise those at the top,
    /// laid over what moves between them as one picture.
    struct Kept {
        DrawList last;
        /// How many of the layers at the bottom of `last`, and at its top, were also the same in the frame before.
        std::size_t lastSteady = 0;
        std::size_t lastSteadyAbove = 0;
        std::unique_ptr<TargetTexture> still;
        /// What `still` shows: so many of the first layers of `last`.
        std::size_t stillCount = 0;
        std::shared_ptr<TargetTexture> above;
        /// What `above` shows, on a transparent ground: so many of the last layers of `last`, all within this part
        /// of it, in fractions of it from its first row.
        std::size_t aboveCount = 0;
        Bounds aboveArea;
    };

    void drawPass(std::span<const Quad> frame, const Pass& pass, float clearAlpha);
    void drawQuads(std::span<const Quad> frame, const Pass& pass);
    /// Draws a quad; over `beneath`, the kept picture of the layers under it, where it covers the whole target.
    void drawQuad(const Quad& quad, const Pass& pass, TargetTexture* beneath = nullptr);
    TargetTexture& drawContent(const Quad& quad, const Pass& outer);
    /// Clears the pass's target to black of this opacity and draws these layers on it, from what `kept` has of them.
    void drawOver(const DrawList& frame, const Pass& pass, Kept& kept, float clearAlpha = 1);
    void keepStill(const DrawList& frame, std::size_t count, const Pass& pass, Kept& kept, float clearAlpha);
    void keepAbove(const DrawList& frame, std::size_t count, const Pass& pass, Kept& kept);
    /// Lays what `above` shows over the pass's target, pixel for pixel.
    void drawAbove(const Pass& pass, const Kept& kept);
    /// Draws the scene on the grid of its own pictures and that scaled up, if the viewport is finer than that.
    /// Returns whether it could.
    bool showEnlarged(const DrawList& frame, Vec2 size, const Pass& pass);

    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    std::map<Program::Kind, Program> programs;
    double seconds = 0;
    /// The snapshots' textures in the order that they are drawn, kept from one frame for the next.
    struct Layer {
        std::unique_ptr<TargetTexture> picture;
        /// What it shows, drawn at this scale, and what of that is kept for the next time its content changes.
        Kept kept;
        double scale = 0;
    };
    /// Snapshots within add layers of their own while one is drawn: a deque leaves it where it is.
    std::deque<Layer> layers;
    std::size_t layersUsed = 0;
    std::size_t quadsDrawn_ = 0;
    double pixelsDrawn_ = 0;

    /// The last frame shown and where, which `show` compares the next with.
    struct Shown {
        DrawList frame;
        Vec2 size;
        unsigned framebuffer = 0;
        Bounds viewport;
    };
    std::optional<Shown> shown;
    /// The layers as they lie on the target, when the frame is drawn straight onto it.
    Kept onTarget;
    /// The frame drawn at its own size, for a larger target, and what it shows.
    std::shared_ptr<TargetTexture> canvas;
    Kept onCanvas;
};

} // namespace vellmoor
