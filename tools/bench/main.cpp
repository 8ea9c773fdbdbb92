#include "hud/Game.hpp"
#include "platform/Headless.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"
#include "stagehand/SceneName.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <numeric>

#include <malloc.h>
#include <spawn.h>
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
        fmt::print("{:<44}{:>10}{:>10}{:>10}\n", "scene", "open ms", "frame ms", "99% ms");
        std::vector<double> openings, allFrames;
        // A player always passes the main menu first, and with it the start of the lettering.
        open("mainmenu");
        for (int step = 0; step < 120; ++step) frame();
        for (const std::string& scene : allScenes().names()) {
            if (scene.find(only) == scene.npos) continue;
            open(std::string(firstRoom));
            waitForTransition();

            // The new scene is first drawn, and so first decoded, when its fade begins: that frame belongs to the
            // opening.
            double opening = millisecondsOf([&] { open(scene); });
            std::vector<double> frames(120);
            std::ranges::generate(frames, [&] { return frame(); });
            const auto firstSight = std::max_element(frames.begin(), frames.begin() + 15);
            opening += *firstSight;
            frames.erase(firstSight);

            fmt::print("{:<44}{:>10.1f}{:>10.1f}{:>10.1f}\n", scene, opening, percentile(frames, 0.5),
                       percentile(frames, 0.99));
            openings.push_back(opening);
            allFrames.insert(allFrames.end(), frames.begin(), frames.end());
        }
        if (openings.empty()) throw std::runtime_error("no scene has such a name");
        fmt::print("\nopening a scene: median {:.1f} ms, slowest {:.1f} ms\n", percentile(openings, 0.5),
                   percentile(openings, 1));
        fmt::print("a frame, transitions included: median {:.1f} ms, 99th percentile {:.1f} ms\n",
                   percentile(allFrames, 0.5), percentile(allFrames, 0.99));
    }

    void measureEngine() {
        {
            // The yardstick of the figures below.
            Engine bare{machine.platform(), 1};
            const Vec2 screen = machine.device().size;
            bare.stage.root.addImage("vm2_frontyard1_bg1.jpg", screen / 2, screen);
            printFrames("one picture over the whole screen", framesOf(bare));
        }

        open(std::string(firstRoom));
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
        const std::vector<std::string> scenes = allScenes().names();
        const double tour = millisecondsOf([&] {
            for (const std::string& scene : scenes) {
                open(scene);
                for (int step = 0; step < 600; ++step) engine.step();
            }
        });
        fmt::print("without drawing, ten seconds in every scene: {:.0f} times real time\n",
                   10'000.0 * static_cast<double>(scenes.size()) / tour);
        open(std::string(firstRoom));
        waitForTransition();

        Group& overlays = game.stagehand.currentScene()->addGroup();
        for (int i = 0; i < 40; ++i)
            overlays.addImage("vm2_frontyard1_mailboxopen.jpg", {i % 8 * 120 + 60, i / 8 * 120 + 60});
        printFrames("the first room with its masked clouds, the HUD and 40 overlays", framesOf(engine));
    }

    void measureMemory() {
        const std::vector<std::string> scenes = allScenes().names();
        const auto tour = [&](std::size_t changes) {
            for (std::size_t change = 0; change < changes; ++change) {
                open(scenes[change % scenes.size()]);
                waitForTransition();
                frame();
                machine.soundsStarted.clear();
            }
            open(std::string(firstRoom));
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
    double frame(Engine& world) {
        return millisecondsOf([&] {
            world.step();
            machine.draw(world);
        });
    }

    /// After a few frames to load the pictures.
    std::vector<double> framesOf(Engine& world) {
        for (int i = 0; i < 10; ++i) frame(world);
        std::vector<double> frames(120);
        std::ranges::generate(frames, [&] { return frame(world); });
        return frames;
    }

    static void printFrames(std::string_view what, const std::vector<double>& frames) {
        fmt::print("{}: median {:.2f} ms, best {:.2f} ms a frame\n", what, percentile(frames, 0.5),
                   percentile(frames, 0));
    }

    void waitForTransition() {
        while (game.stagehand.isChangingScene()) engine.step();
    }

    void open(const std::string& scene) {
        waitForTransition();
        game.hud.changeHUDtoGame();
        if (scene_name::isItemView(scene)) game.stagehand.showInventoryPop(scene);
        else game.stagehand.forceScene(scene, fade);
    }

    Headless machine{VELLMOOR_ASSETS_DIR, Device{}};
    MemoryFolder saves;
    Engine engine{machine.platform(), 1};
    Game game{engine, saves, VELLMOOR_ASSETS_DIR, allScenes()};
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

} // namespace

int main(int argc, char** argv) try {
    std::string only;
    bool firstFrame = false, engineOnly = false, memoryOnly = false;
    CLI::App app("Times every scene, then start-up, and watches the memory.");
    app.add_option("only", only, "Time only the scenes whose name holds this");
    app.add_flag("--first-frame", firstFrame, "Draw one frame and exit");
    app.add_flag("--engine", engineOnly, "Time only the drawing and the steps, against one full-screen picture");
    app.add_flag("--memory", memoryOnly, "Only watch the memory over many scene changes");
    CLI11_PARSE(app, argc, argv);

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
