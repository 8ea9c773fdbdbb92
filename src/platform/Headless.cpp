#include "platform/Headless.hpp"

#include "platform/Devices.hpp"

#include <epoxy/gl.h>

namespace vellmoor {

Headless::Headless(const std::filesystem::path& assets, Device device)
    : SilentAudio(assets), device_(std::move(device)), graphics(assets) {}

Pixels Headless::screenshot(const Engine& engine) {
    return renderer().capture(engine.stage.frame(), device_.size, engine.clock.elapsed());
}

bool Headless::draw(const Engine& engine) {
    const bool drew =
        renderer().show(engine.stage.frame(), device_.size, engine.clock.elapsed(), {0, {{}, device_.size}});
    glFinish();
    return drew;
}

Pixels Headless::onScreen() {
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
        window.emplace(device_.size, Window::Mode::offscreen);
        renderer_.emplace();
    }
    return *renderer_;
}

} // namespace vellmoor
