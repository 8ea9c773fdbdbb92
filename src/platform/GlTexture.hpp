#pragma once

#include "engine/Platform.hpp"

namespace vellmoor {

/// A texture that goes to OpenGL only when it is first drawn, so that a game that is never drawn needs no context.
class GlTexture : public Texture {
public:
    GlTexture() = default;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    /// Binds it to the active unit, ready to be drawn at this many screen pixels to one of its own units.
    virtual void bind(double scale) = 0;
    /// After `bind`: the pixels that it should cover exactly, if it was made for this very scale.
    [[nodiscard]] virtual std::optional<Vec2> exactSize() const { return std::nullopt; }
    /// After `bind`.
    [[nodiscard]] virtual bool isOpaque() const { return false; }
    /// Whether it is drawn afresh for every scale, so that scaling it up afterwards would blur it.
    [[nodiscard]] virtual bool isSharpAtAnyScale() const { return false; }

    /// Whether `bind` would first have to make its pixels, which `prepare` can do beforehand, on any thread.
    [[nodiscard]] virtual bool isUnprepared() const { return false; }
    virtual void prepare() {}
    /// Before `prepare` is done: sets aside the memory that the pixels will go to, on the OpenGL thread.
    virtual void reserve() {}
    [[nodiscard]] virtual std::size_t pixelCount() const { return 0; }

protected:
    /// Binds the OpenGL object. Returns true if it had to be created, and so is empty.
    bool bindName();

private:
    unsigned name = 0;
};

/// The colour buffer of something drawn off the screen.
class TargetTexture : public GlTexture {
public:
    TargetTexture(int width, int height);
    ~TargetTexture() override;

    [[nodiscard]] Vec2 size() const override { return extent; }
    void bind(double /*scale*/) override { bindName(); }
    [[nodiscard]] unsigned framebuffer() const { return framebuffer_; }
    [[nodiscard]] bool isOpaque() const override { return opaque; }

    /// Whether what is drawn on it covers it all.
    bool opaque = false;

private:
    Vec2 extent;
    unsigned framebuffer_ = 0;
};

} // namespace vellmoor
