#include "scenes/ground/AnimalDrums.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

TEST(AnimalDrums, ThreeTurnsBringADrumBackToItsFirstAnimalWithoutAJump) {
    int shown = 0;
    double offset = AnimalDrums::offsetOf(shown);
    for (const int expected : {1, 2, 0}) {
        // A turn moves the strip one animal up; what then stands in the window is the next animal.
        offset -= AnimalDrums::pitch;
        shown = AnimalDrums::next(shown);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(AnimalDrums::shownAt(offset), expected);
    }
    // One place past the third animal is its copy of the first, drawn where the first stands at rest.
    EXPECT_DOUBLE_EQ(offset, -1855);
    EXPECT_DOUBLE_EQ(AnimalDrums::offsetOf(shown), -265);
}

TEST(AnimalDrums, OnlyEachPlacesOwnAnimalOnBothPanelsOpensTheDoor) {
    EXPECT_TRUE(AnimalDrums::isSet({0, 1, 2, 0, 1, 2}));
    for (const AnimalDrums::Drums& wrong : {AnimalDrums::Drums{0, 1, 2, 0, 1, 0}, AnimalDrums::Drums{2, 1, 0, 0, 1, 2},
                                            AnimalDrums::Drums{0, 1, 2, 2, 1, 0}, AnimalDrums::Drums{}})
        EXPECT_FALSE(AnimalDrums::isSet(wrong));
}

} // namespace
} // namespace vellmoor
