/*
 * Draws an engine's frames without a visible window and reads the pixels back, either from a
 * texture of a chosen size or from the offscreen window's own framebuffer. The window and renderer
 * are made on first use and then shared by all the drawing methods, so what one call draws affects
 * what the next finds unchanged.
 */
#include "platform/Headless.hpp"

#include "platform/Devices.hpp"

#include <epoxy/gl.h>

namespace vellmoor {

Headless::Headless(const std::filesystem::path& assets, Device device)
    : SilentAudio(assets), device_(std::move(device)), graphics(assets) {}

Pixels Headless::screenshot(const Engine& engine) {
    return renderer().capture(engine.stage.frame(), device_.size, engine.clock.elapsed());
}

Pixels Headless::screenshot(const Engine& engine, double fineness, bool asWindow) {
    // This comes first because it starts OpenGL, which the target texture needs as soon as it is
    // constructed.
    Renderer& drawing = renderer();
    const Vec2 size = device_.size * fineness;
    Pixels pixels(static_cast<int>(size.x), static_cast<int>(size.y));
    const TargetTexture texture(pixels.width, pixels.height);
    const Renderer::Target target{texture.framebuffer(), {{}, size}};
    if (asWindow) {
        // The new target is empty, so everything must be drawn and not just what changed.
        // Forgetting again afterwards keeps the next draw from relying on a frame that went to
        // this texture.
        drawing.forget();
        drawing.show(engine.stage.frame(), device_.size, engine.clock.elapsed(), target);
        drawing.forget();
    } else {
        drawing.draw(engine.stage.frame(), device_.size, engine.clock.elapsed(), target);
    }
    // Reading takes from the bound framebuffer, so the target is bound explicitly whatever the
    // drawing left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer());
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
}

bool Headless::draw(const Engine& engine) {
    const bool drew =
        renderer().show(engine.stage.frame(), device_.size, engine.clock.elapsed(), {0, {{}, device_.size}});
    glFinish();
    return drew;
}

Pixels Headless::onScreen() {
    // Called only to make sure that OpenGL has started, in case nothing has been drawn yet.
    renderer();
    Pixels pixels(static_cast<int>(device_.size.x), static_cast<int>(device_.size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    // The screen's first row is at its bottom.
    for (int row = 0; row < pixels.height / 2; ++row)
        std::swap_ranges(pixels.data.begin() + row * pixels.width, pixels.data.begin() + (row + 1) * pixels.width,
                         pixels.data.end() - (row + 1) * pixels.width);
    return pixels;
}

void Headless::openLink(std::string_view address) {
    if (isWebAddress(address)) linksOpened.emplace_back(address);
}

Renderer& Headless::renderer() {
    if (!renderer_) {
        // The window must exist before the renderer, which draws in its OpenGL context.
        window.emplace(device_.size, Window::Mode::offscreen);
        renderer_.emplace();
    }
    return *renderer_;
}

} // namespace vellmoor
