#include "platform/Pixels.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <fstream>
#include <memory>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& file, const char* reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

class Png {
public:
    explicit Png(fs::path path) : file(std::move(path)) {
        if (!png_image_begin_read_from_file(&image, file.c_str())) fail(file, image.message);
    }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(&image); }

    [[nodiscard]] Vec2 size() const { return {image.width, image.height}; }

    void decode(png_uint_32 format, void* into) {
        image.format = format;
        if (!png_image_finish_read(&image, nullptr, into, 0, nullptr)) fail(file, image.message);
    }

private:
    fs::path file;
    png_image image{.version = PNG_IMAGE_VERSION};
};

class Jpeg {
public:
    Jpeg(fs::path path, std::uintmax_t byteLimit)
        : file(std::move(path)), bytes(std::min(fs::file_size(file), byteLimit)) {
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
        int sampling = 0, colourSpace = 0;
        check(tjDecompressHeader3(codec.get(), bytes.data(), bytes.size(), &width, &height, &sampling, &colourSpace));
    }

    [[nodiscard]] Vec2 size() const { return {width, height}; }

    void decode(std::uint8_t* into) {
        check(tjDecompress2(codec.get(), bytes.data(), bytes.size(), into, width, 0, height, TJPF_RGBA, 0));
    }

private:
    void check(int status) const {
        if (status != 0) fail(file, tjGetErrorStr2(codec.get()));
    }

    fs::path file;
    std::vector<unsigned char> bytes;
    std::unique_ptr<void, decltype(&tjDestroy)> codec{tjInitDecompress(), tjDestroy};
    int width = 0, height = 0;
};

Pixels blank(Vec2 size) { return {static_cast<int>(size.x), static_cast<int>(size.y)}; }

/// `value * alpha / 255`, rounded, without a division: the largest pictures have millions of pixels.
std::uint8_t times(std::uint8_t value, std::uint8_t alpha) {
    const unsigned product = value * alpha + 128U;
    return static_cast<std::uint8_t>((product + (product >> 8U)) >> 8U);
}

Pixels premultiplied(Pixels pixels) {
    for (auto& [red, green, blue, alpha] : pixels.data) {
        if (alpha == 255) continue;
        red = times(red, alpha);
        green = times(green, alpha);
        blue = times(blue, alpha);
    }
    return pixels;
}

} // namespace

Pixels Pixels::load(const fs::path& file) {
    if (file.extension() == ".png") {
        Png png(file);
        Pixels pixels = blank(png.size());
        png.decode(PNG_FORMAT_RGBA, pixels.data.data());
        return premultiplied(std::move(pixels));
    }

    Jpeg jpeg(file, UINTMAX_MAX);
    Pixels pixels = blank(jpeg.size());
    jpeg.decode(pixels.data.front().data());
    const fs::path companionFile = fs::path(file).replace_extension(".alpha.png");
    pixels.opaque = !fs::exists(companionFile);
    if (pixels.opaque) return pixels;

    Png companion(companionFile);
    if (companion.size() != jpeg.size()) fail(companionFile, "is not the size of its picture");
    std::vector<std::uint8_t> alpha(pixels.data.size());
    companion.decode(PNG_FORMAT_GRAY, alpha.data());
    for (std::size_t i = 0; i < alpha.size(); ++i) pixels.data[i].back() = alpha[i];
    return premultiplied(std::move(pixels));
}

std::optional<Vec2> Pixels::sizeOf(const fs::path& file) {
    constexpr std::uintmax_t headerBytes = 4096;
    try {
        return file.extension() == ".png" ? Png(file).size() : Jpeg(file, headerBytes).size();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void Pixels::savePng(const fs::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, data.data(), 0, nullptr)) fail(file, image.message);
}

} // namespace vellmoor
