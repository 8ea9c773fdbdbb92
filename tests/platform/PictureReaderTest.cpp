#include "platform/PictureReader.hpp"
#include "playtest/TemporaryFolder.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace vellmoor {
namespace {

/// With no reader of its own every picture is read as it is taken; with one, mostly ahead of that. Either way a
/// picture comes out the same, and a broken one fails where it is taken.
struct PictureReaderTest : testing::TestWithParam<unsigned> {
    PictureReaderTest() {
        Pixels pixels(3, 2);
        pixels.data[4] = {200, 100, 50, 255};
        pixels.savePng(good);
        std::ofstream(broken) << "not a picture";
    }

    TemporaryFolder folder;
    std::filesystem::path good = folder.path() / "good.png", broken = folder.path() / "broken.png";
};

TEST_P(PictureReaderTest, GivesThePixelsOfTheFile) {
    PictureReader reader(GetParam());
    const auto first = reader.read(good), second = reader.read(good);
    for (const auto& reading : {first, second}) {
        const Pixels pixels = reading->take();
        ASSERT_EQ(std::pair(pixels.width, pixels.height), std::pair(3, 2));
        EXPECT_EQ(pixels.at(1, 1), (Pixels::Rgba{200, 100, 50, 255}));
        EXPECT_EQ(pixels.at(0, 0), (Pixels::Rgba{}));
    }
}

TEST_P(PictureReaderTest, ABrokenFileFailsWithItsNameEachTimeItIsTaken) {
    PictureReader reader(GetParam());
    const auto reading = reader.read(broken);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { reading->take(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.png")));
}

INSTANTIATE_TEST_SUITE_P(Readers, PictureReaderTest, testing::Values(0U, 1U));

} // namespace
} // namespace vellmoor
