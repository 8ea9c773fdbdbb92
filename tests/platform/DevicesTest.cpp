/*
 * Checks how locales are shortened, which addresses may be opened and how frames are turned into
 * game steps.
 */
#include "platform/Devices.hpp"
#include "platform/Pacer.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

TEST(Devices, LocalesBecomeBareCodes) {
    EXPECT_EQ(languageCode("de", "DE"), "de");
    EXPECT_EQ(languageCode("zh", "CN"), "zh_Hans");
    EXPECT_EQ(languageCode("no", ""), "nb");
}

TEST(Devices, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(isWebAddress("https://example.org/a?b=c"));
    for (const char* bad : {"file:///etc/passwd", "--help", "javascript:1", "http://example.org --flag", ""})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}

TEST(Pacer, GivesSixtyStepsASecondOnAnyDisplayAndWritesOffAStall) {
    for (const int rate : {24, 30, 59, 60, 144}) {
        Pacer pacer;
        Steps total{};
        // At 24 frames a second each is worth 2.5 steps, so the halves have to be carried over for
        // 240 frames to make 600.
        for (int frame = 0; frame < 10 * rate; ++frame) total += pacer.stepsFor(std::chrono::nanoseconds(1s) / rate);
        EXPECT_EQ(total.count(), 600) << rate;
        // An hour would be 216000 steps; the stall is dropped and one is given.
        EXPECT_EQ(pacer.stepsFor(1h).count(), 1);
    }
}

} // namespace
} // namespace vellmoor
