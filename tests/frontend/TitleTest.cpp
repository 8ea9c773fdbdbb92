#include "folders/BuildFolders.hpp"
#include "platform/Headless.hpp"
#include "playtest/Player.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// The share of the pixels of two pictures of one size that differ by more than the noise of their compression.
double distance(const Pixels& a, const Pixels& b) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.data.size(); ++i)
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(a.data[i][channel] - b.data[i][channel]) > 6) {
                ++changed;
                break;
            }
    return static_cast<double>(changed) / static_cast<double>(a.data.size());
}

// The title cuts to the main menu with no effect, so the scroll has to end on what the menu shows first.
TEST(TitleTest, TheScrollEndsOnTheMainMenu) {
    Headless machine(assetsFolder(), Device{});
    MemoryFolder saves;
    Player player(machine.platform(), saves, assetsFolder(), allScenes());
    const auto scene = [&] { return player.sceneName(); };

    player.launch();
    player.wait(8s);
    player.tap("title");
    player.wait(5400ms);
    Pixels seen = machine.screenshot(player.game().engine);
    double lastStep = 0;
    while (scene() == "title") {
        Pixels next = machine.screenshot(player.game().engine);
        lastStep = distance(seen, next);
        seen = std::move(next);
        player.wait(17ms);
    }
    const Pixels menu = machine.screenshot(player.game().engine);
    // The cut may change what one more frame of the lamps coming on would, but nothing may pop in, such as clouds.
    EXPECT_LT(distance(seen, menu), 2 * lastStep);
}

} // namespace
} // namespace vellmoor
