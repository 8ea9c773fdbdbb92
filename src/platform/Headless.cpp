#include "platform/Headless.hpp"

#include "platform/Devices.hpp"

#include <epoxy/gl.h>

namespace vellmoor {

Headless::Headless(const std::filesystem::path& assets, Device device)
    : SilentAudio(assets), device_(std::move(device)), graphics(assets) {}

Pixels Headless::screenshot(const Engine& engine) {
    return renderer().capture(engine.stage.frame(), device_.size, engine.clock.elapsed());
}

void Headless::draw(const Engine& engine) {
    renderer().draw(engine.stage.frame(), device_.size, engine.clock.elapsed(), {0, {{}, device_.size}});
    glFinish();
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
