#include "scenes/Catalogue.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// The whole game with its real pictures.
struct SolutionPictures : BakedAssets, testing::Test {
    MemoryFolder saves;
    Player player{disk.platform(), saves, assetsFolder(), allScenes()};
};

// Every step of the guide that offers its solution has a picture to show when asked: one that is missing shows the
// player nothing at all.
TEST_F(SolutionPictures, EveryStepThatOffersItsSolutionHasItsPicture) {
    player.launch();
    int offered = 0;
    for (int row = 1; row <= hintCount; ++row) {
        if (!player.game().texts().hasSolution(Hint{row})) continue;
        ++offered;
        EXPECT_TRUE(std::filesystem::exists(assetsFolder() / "images" / fmt::format("hint_{}.jpg", row)))
            << "hint " << row;
    }
    EXPECT_GT(offered, 10);
}

} // namespace
} // namespace vellmoor
