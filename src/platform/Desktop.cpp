#include "platform/Desktop.hpp"

#include "platform/Devices.hpp"
#include "platform/MixerAudio.hpp"
#include "platform/Pacer.hpp"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

template <class T>
std::unique_ptr<T, decltype(&SDL_free)> owned(T* pointer) {
    return {pointer, SDL_free};
}

std::string preferredLanguage() {
    const auto locales = owned(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return "en";
    return languageCode(locales->language, locales->country ? locales->country : "");
}

} // namespace

Desktop::Desktop(const fs::path& assets, Device device, bool fullscreen)
    : device_(std::move(device)), window(device_.size, fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed),
      graphics(assets), audio(MixerAudio::open(assets)) {
    device_.language = preferredLanguage();
    if (const fs::path icon = assets / "images" / "vellmoor.png"; fs::exists(icon)) window.setIcon(Pixels::load(icon));
}

fs::path Desktop::findAssets() {
    const auto base = owned(SDL_GetBasePath());
    const fs::path home = base ? base.get() : ".";
    for (const fs::path& folder : {home / "assets", home / VELLMOOR_INSTALLED_ASSETS})
        if (fs::is_directory(folder / "images")) return folder;
    throw std::runtime_error("the game's pictures and sounds are not in " + (home / "assets").string());
}

/// Not SDL's folder, which it creates at once and wrongly where the variable is empty: the first save creates this one,
/// and if it cannot, the player is told so and plays on.
fs::path Desktop::documentsFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vellmoor";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vellmoor";
    throw std::runtime_error("there is no folder for saved games, as neither XDG_DATA_HOME nor HOME is set");
}

Desktop::Tally Desktop::run(Engine& engine, std::optional<std::chrono::nanoseconds> limit) {
    Pacer pacer;
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    for (auto last = start; pollInput(engine) && (!limit || last - start < *limit);) {
        const auto now = std::chrono::steady_clock::now();
        const Steps due = pacer.stepsFor(now - std::exchange(last, now));
        if (due == Steps(0)) {
            SDL_Delay(1);
            continue;
        }
        for (Steps step{}; step < due; ++step) engine.step();
        tally.steps += due.count();
        // What has not changed is not drawn again, and a frame that shows nothing new is not shown.
        if (!renderer.show(engine.stage.frame(), device_.size, engine.clock.elapsed(),
                           {0, window.viewport(), window.pixelSize()}))
            continue;
        window.present();
        ++tally.frames;
    }
    return tally;
}

bool Desktop::pollInput(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouse(event, engine); break;
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: handleFinger(event, engine); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                finger.reset();
                engine.lift(engine.pointer());
            }
            // The system may have drawn over the window, which is only drawn again when something changes.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) renderer.forget();
            break;
        default: break;
        }
    }
    return true;
}

void Desktop::handleMouse(const SDL_Event& event, Engine& engine) {
    if (finger) return;
    const auto onStage = [&](int x, int y) { return window.toStage({x / window.size().x, y / window.size().y}); };
    if (event.type == SDL_MOUSEMOTION) moveMouse(onStage(event.motion.x, event.motion.y), engine);
    else if (event.button.button != SDL_BUTTON_LEFT) return;
    else if (event.type == SDL_MOUSEBUTTONDOWN) engine.press(onStage(event.button.x, event.button.y));
    else engine.lift(onStage(event.button.x, event.button.y));
}

void Desktop::moveMouse(Vec2 point, Engine& engine) const {
    engine.move(point);
    // The game cannot draw its cursor in the bars beside the stage, so there the system's stands in.
    if (gameDrawsCursor) SDL_ShowCursor(Bounds{{}, device_.size}.contains(point) ? SDL_DISABLE : SDL_ENABLE);
}

void Desktop::handleFinger(const SDL_Event& event, Engine& engine) {
    // A touch pad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (!finger && event.type == SDL_FINGERDOWN) finger = event.tfinger.fingerId;
    if (finger != event.tfinger.fingerId) return;

    const Vec2 point = window.toStage({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) engine.press(point);
    else if (event.type == SDL_FINGERMOTION) engine.move(point);
    else {
        engine.lift(point);
        finger.reset();
    }
}

LocalTime Desktop::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {1900 + local.tm_year, 1 + local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Desktop::openLink(std::string_view address) {
    // SDL hands the address to the browser's launcher as one argument; no shell reads it.
    if (!isWebAddress(address) || SDL_OpenURL(std::string(address).c_str()) != 0)
        std::cerr << "vellmoor: cannot open the link " << address << '\n';
}

void Desktop::hideCursor() {
    gameDrawsCursor = true;
    SDL_ShowCursor(SDL_DISABLE);
}

void Desktop::reportMissing(std::string_view what) { std::cerr << "vellmoor: missing " << what << '\n'; }

} // namespace vellmoor
