#include "folders/BuildFolders.hpp"
#include "hud/Game.hpp"
#include "platform/Desktop.hpp"
#include "platform/Devices.hpp"
#include "platform/Headless.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <numeric>
#include <ranges>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace vellmoor;

namespace {

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

/// A figure from /proc/self/status, such as "VmRSS:".
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {}
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The real game at the desktop's size, drawn off the screen.
class Bench {
public:
    /// One step and its picture.
    double frame() { return frame(engine); }

    void measureScenes(std::string_view only) {
        // Every frame is reckoned against the cheapest thing that fills the screen, drawn in this same run just before
        // the scene, so that the figures hold on a machine whose load comes and goes.
        // Beside the times, how many screens' worth of pixels a frame covers: the same on any machine.
        fmt::print("{:<44}{:>10}{:>10}{:>10}{:>10}{:>10}{:>10}{:>10}{:>10}\n", "scene", "open ms", "frame ms", "99% ms",
                   "floor ms", "frame x", "99% x", "screens", "99% scr");
        std::vector<SceneTimes> scenes;
        std::vector<double> allFrames, allScreens, floors;
        // A player always passes the main menu first, and with it the start of the lettering.
        open(SceneId::mainmenu);
        for (int step = 0; step < 120; ++step) frame();
        for (const SceneId scene : allScenes().built()) {
            if (nameOf(scene).find(only) == std::string_view::npos) continue;
            const double floor = percentile(fullScreenPicture(30), 0.5);
            floors.push_back(floor);
            open(firstRoom);
            waitForTransition();
            // A player leaves a room that is on the screen, its pictures long read: they are not the opening's.
            frame();

            // The new scene is first drawn, and so first decoded, when its fade begins: that frame belongs to the
            // opening.
            double opening = millisecondsOf([&] { open(scene); });
            std::vector<double> frames(120), screens(120);
            for (std::size_t index = 0; index < frames.size(); ++index) {
                frames[index] = frame();
                screens[index] = machine.screensDrawn();
            }
            const auto firstSight = std::max_element(frames.begin(), frames.begin() + 15);
            opening += *firstSight;
            screens.erase(screens.begin() + (firstSight - frames.begin()));
            frames.erase(firstSight);

            const SceneTimes times{std::string(nameOf(scene)), opening, percentile(frames, 0.5),
                                   percentile(frames, 0.99), floor};
            fmt::print("{:<44}{:>10.1f}{:>10.1f}{:>10.1f}{:>10.2f}{:>10.2f}{:>10.2f}{:>10.2f}{:>10.2f}\n",
                       nameOf(scene), opening, times.median, times.slow, floor, times.median / floor,
                       times.slow / floor, percentile(screens, 0.5), percentile(screens, 0.99));
            allScreens.insert(allScreens.end(), screens.begin(), screens.end());
            scenes.push_back(times);
            allFrames.insert(allFrames.end(), frames.begin(), frames.end());
        }
        if (scenes.empty()) throw std::runtime_error("no scene has such a name");
        fmt::print("\none picture over the whole screen: median {:.2f} ms a frame, from {:.2f} to {:.2f} ms\n",
                   percentile(floors, 0.5), percentile(floors, 0), percentile(floors, 1));
        std::vector<double> openings;
        for (const SceneTimes& times : scenes) openings.push_back(times.opening);
        fmt::print("\nopening a scene: median {:.1f} ms, slowest {:.1f} ms\n", percentile(openings, 0.5),
                   percentile(openings, 1));
        fmt::print("a frame, transitions included: median {:.1f} ms, 99th percentile {:.1f} ms\n",
                   percentile(allFrames, 0.5), percentile(allFrames, 0.99));
        fmt::print("the screens that a frame covers: median {:.2f}, 99th percentile {:.2f}\n",
                   percentile(allScreens, 0.5), percentile(allScreens, 0.99));
        printWorst("99th-percentile frames", scenes, &SceneTimes::slow, true);
        printWorst("median frames", scenes, &SceneTimes::median, true);
        printWorst("openings", scenes, &SceneTimes::opening, false);
    }

    void measureEngine() {
        // The yardstick of the figures below.
        printFrames("one picture over the whole screen", fullScreenPicture());

        open(firstRoom);
        for (int step = 0; step < 600; ++step) engine.step();
        std::vector<double> speeds(5);
        std::ranges::generate(speeds, [&] {
            return 60'000 / millisecondsOf([&] {
                       for (int step = 0; step < 3600; ++step) engine.step();
                   });
        });
        fmt::print("without drawing, in the first room: median {:.0f}, best {:.0f} times real time\n",
                   percentile(speeds, 0.5), percentile(speeds, 1));

        // Ten seconds in each scene, its building included.
        const std::vector<SceneId> scenes = allScenes().built();
        const double tour = millisecondsOf([&] {
            for (const SceneId scene : scenes) {
                open(scene);
                for (int step = 0; step < 600; ++step) engine.step();
            }
        });
        fmt::print("without drawing, ten seconds in every scene: {:.0f} times real time\n",
                   10'000.0 * static_cast<double>(scenes.size()) / tour);
        open(firstRoom);
        waitForTransition();

        Group& overlays = game.stagehand.currentScene()->addGroup();
        for (int i = 0; i < 40; ++i)
            overlays.addImage("vm2_frontyard1_mailboxopen.jpg", {i % 8 * 120 + 60, i / 8 * 120 + 60});
        printFrames("the first room with its masked clouds, the HUD and 40 overlays", framesOf(engine));
    }

    void measureMemory() {
        const std::vector<SceneId> scenes = allScenes().built();
        const auto tour = [&](std::size_t changes) {
            for (std::size_t change = 0; change < changes; ++change) {
                open(scenes[change % scenes.size()]);
                waitForTransition();
                frame();
                machine.soundsStarted.clear();
            }
            open(firstRoom);
            waitForTransition();
            frame();
            // Freed pictures are kept by the allocator for the next ones; only what is still in use counts here.
            malloc_trim(0);
            return megabytes("VmRSS:");
        };
        const double before = tour(scenes.size());
        const double after = tour(1000);
        fmt::print("resident: {:.0f} MB, and {:.0f} MB after 1000 more scene changes; at most {:.0f} MB\n", before,
                   after, megabytes("VmHWM:"));
    }

private:
    struct SceneTimes {
        std::string scene;
        double opening = 0, median = 0, slow = 0;
        /// One full-screen picture's frame, measured just before.
        double floor = 0;
    };

    /// The ten scenes that do worst by one measure, as a multiple of the floor or else in milliseconds.
    static void printWorst(std::string_view what, std::vector<SceneTimes> scenes, double SceneTimes::*measure,
                           bool againstFloor) {
        const auto score = [&](const SceneTimes& times) {
            return againstFloor ? times.*measure / times.floor : times.*measure;
        };
        std::ranges::sort(scenes, std::greater(), score);
        scenes.resize(std::min<std::size_t>(scenes.size(), 10));
        fmt::print("\nthe slowest {}:\n", what);
        for (const SceneTimes& times : scenes) {
            if (againstFloor) fmt::print("  {:<44}{:>8.1f} ms{:>8.2f} x\n", times.scene, times.*measure, score(times));
            else fmt::print("  {:<44}{:>8.1f} ms\n", times.scene, times.*measure);
        }
    }

    std::vector<double> fullScreenPicture(std::size_t count = 120) {
        Engine bare{machine.platform(), 1};
        const Vec2 screen = machine.device().size;
        bare.stage.root.addImage("vm2_frontyard1_bg1.jpg", screen / 2, screen);
        // Drawn every time, although it does not change.
        return framesOf(bare, true, count);
    }

    double frame(Engine& world, bool afresh = false) {
        return millisecondsOf([&] {
            world.step();
            if (afresh) machine.forget();
            machine.draw(world);
        });
    }

    /// After a few frames to load the pictures.
    std::vector<double> framesOf(Engine& world, bool afresh = false, std::size_t count = 120) {
        for (int i = 0; i < 10; ++i) frame(world, afresh);
        std::vector<double> frames(count);
        std::ranges::generate(frames, [&] { return frame(world, afresh); });
        return frames;
    }

    static void printFrames(std::string_view what, const std::vector<double>& frames) {
        fmt::print("{}: median {:.2f} ms, best {:.2f} ms a frame\n", what, percentile(frames, 0.5),
                   percentile(frames, 0));
    }

    void waitForTransition() {
        while (game.stagehand.isChangingScene()) engine.step();
    }

    void open(SceneId scene) {
        waitForTransition();
        game.hud.changeHUDtoGame();
        if (kindOf(scene) == SceneKind::view) game.stagehand.showInventoryPop(scene);
        else game.stagehand.forceScene(scene, fade);
    }

    Headless machine{assetsFolder(), Device{}};
    MemoryFolder saves;
    Engine engine{machine.platform(), 1};
    Game game{engine, saves, assetsFolder(), allScenes()};
};

/// In a process of its own, so that loading the libraries and starting OpenGL count.
void measureLaunch() {
    std::string program = "/proc/self/exe", option = "--first-frame";
    const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
    std::vector<double> times(5);
    for (double& time : times)
        time = millisecondsOf([&] {
            pid_t child = 0;
            int status = 0;
            if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
                waitpid(child, &status, 0) != child || status != 0)
                throw std::runtime_error("the game did not start");
        });
    fmt::print("launch to the first frame: {:.0f} ms\n", percentile(times, 0.5));
}

/// The time that every thread of this process has spent on a processor.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game in a real window, as a player has it: its frames a second and its share of a processor, in one scene.
void measureWindow(SceneId scene, bool fullscreen, double seconds) {
    Desktop desktop(assetsFolder(), deviceNamed("desktop").value(), fullscreen);
    MemoryFolder saves;
    Engine engine(desktop.platform(), 1);
    Game game(engine, saves, assetsFolder(), allScenes());
    const auto settle = [&] {
        while (game.stagehand.isChangingScene()) engine.step();
    };
    settle();
    game.hud.changeHUDtoGame();
    if (!game.stagehand.forceScene(scene, fade)) throw std::runtime_error("no scene has such a name");
    settle();
    // Its opening and its fade are not what is measured.
    desktop.run(engine, 3s);

    const double processorBefore = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    const Desktop::Tally tally = desktop.run(
        engine, std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} {}: {:.1f} frames and {:.1f} steps a second, {:.0f} % of a core\n", nameOf(scene),
               fullscreen ? "full screen" : "in a window", static_cast<double>(tally.frames) / elapsed,
               static_cast<double>(tally.steps) / elapsed, 100 * (processorSeconds() - processorBefore) / elapsed);
}

} // namespace

int main(int argc, char** argv) try {
    std::string only;
    bool firstFrame = false, engineOnly = false, memoryOnly = false, fullscreen = false;
    std::string windowScene;
    double seconds = 10;
    CLI::App app("Times every scene, then start-up, and watches the memory.");
    app.add_option("only", only, "Time only the scenes whose name holds this");
    app.add_flag("--first-frame", firstFrame, "Draw one frame and exit");
    app.add_flag("--engine", engineOnly, "Time only the drawing and the steps, against one full-screen picture");
    app.add_flag("--memory", memoryOnly, "Only watch the memory over many scene changes");
    app.add_option("--window", windowScene, "Only play this scene in a real window, and time that")->type_name("SCENE");
    app.add_flag("--fullscreen", fullscreen, "With --window, fill the screen");
    app.add_option("--seconds", seconds, "With --window, how long to measure")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    if (!windowScene.empty()) {
        const auto scene = sceneNamed(windowScene);
        if (!scene) {
            std::cerr << "bench: there is no scene named " << windowScene << '\n';
            return 1;
        }
        measureWindow(*scene, fullscreen, seconds);
        return 0;
    }

    Bench bench;
    bench.frame();
    if (firstFrame) std::_Exit(0);
    if (engineOnly || memoryOnly) {
        if (engineOnly) bench.measureEngine();
        if (memoryOnly) bench.measureMemory();
        return 0;
    }
    bench.measureScenes(only);
    if (!only.empty()) return 0;
    bench.measureEngine();
    measureLaunch();
    bench.measureMemory();
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
