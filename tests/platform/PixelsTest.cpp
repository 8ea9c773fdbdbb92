/*
 * Compares a JPEG read by Pixels::load, in bands, with the same bytes decoded whole by TurboJPEG,
 * and checks that a file cut short is refused by name. The fixture encodes the picture anew for
 * each test; written puts as many of its bytes on disk as the test asks for.
 */
#include "platform/Pixels.hpp"
#include "playtest/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <turbojpeg.h>

#include <fstream>

namespace vellmoor {
namespace {

/// A picture tall enough to be read in bands, with every row and column different.
struct TallJpeg : testing::Test {
    TallJpeg() {
        std::vector<std::uint8_t> rgb(std::size_t{width} * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = &rgb[(std::size_t(y) * width + x) * 3];
                pixel[0] = std::uint8_t(x * 4);
                pixel[1] = std::uint8_t(y);
                // Green starts over after 256 rows, and blue tells those stretches apart: 0, 60,
                // 120, 180, 240, and 300, which wraps to 44. A band put in the wrong place would
                // show.
                pixel[2] = std::uint8_t(y / 256 * 60);
            }
        const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        // With no buffer given, the library allocates one, which tjFree has to release once the
        // bytes are copied.
        tjCompress2(codec.get(), rgb.data(), width, 0, height, TJPF_RGB, &bytes, &size, TJSAMP_444, 92, 0);
        jpeg.assign(bytes, bytes + size);
        tjFree(bytes);
    }

    [[nodiscard]] std::filesystem::path written(std::size_t bytes) const {
        const auto file = folder.path() / "tall.jpg";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // load opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(bytes));
        return file;
    }

    static constexpr int width = 64, height = 1500;
    std::vector<std::uint8_t> jpeg;
    TemporaryFolder folder;
};

TEST_F(TallJpeg, IsReadInBandsAsItWouldBeWhole) {
    const Pixels pixels = Pixels::load(written(jpeg.size()));
    std::vector<std::uint8_t> whole(std::size_t{width} * height * 4);
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitDecompress(), tjDestroy);
    ASSERT_EQ(tjDecompress2(codec.get(), jpeg.data(), jpeg.size(), whole.data(), width, 0, height, TJPF_RGBA, 0), 0);
    ASSERT_EQ(std::pair(pixels.width, pixels.height), std::pair(width, height));
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), pixels.data.front().begin()));
    EXPECT_TRUE(pixels.opaque);
}

TEST_F(TallJpeg, ThatIsCutShortFailsWithItsName) {
    EXPECT_THAT([&] { Pixels::load(written(jpeg.size() / 2)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("tall.jpg")));
}

} // namespace
} // namespace vellmoor
