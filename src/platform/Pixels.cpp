/*
 * Turns PNG and JPEG files into premultiplied RGBA pixels, and writes pixels out as PNG.
 * `Pixels::load` picks the decoder by the file's extension, has it fill an uncleared buffer, and
 * multiplies colour by alpha where there may be transparency. `Png` and `Jpeg` read the header in
 * their constructors, so that `size` is known before the buffer is made and `decode` fills it.
 * Failures are thrown as `std::runtime_error` with the file's path, which `sizeOf` turns into
 * nothing.
 */
#include "platform/Pixels.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include <jpeglib.h>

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

    // Works once for each `Png`, since finishing ends the read that the constructor began. The
    // stride of 0 means rows packed without gaps.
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
    // `byteLimit` lets `sizeOf` load just the start of a large file. The size is taken from the
    // member `file`, which must stay declared before `bytes` to be set by then.
    Jpeg(fs::path path, std::uintmax_t byteLimit)
        : file(std::move(path)), bytes(std::min(fs::file_size(file), byteLimit)) {
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
        int sampling = 0, colourSpace = 0;
        check(tjDecompressHeader3(codec.get(), bytes.data(), bytes.size(), &width, &height, &sampling, &colourSpace));
    }

    [[nodiscard]] Vec2 size() const { return {width, height}; }

    /// A large picture is read in bands on several cores at once. A band's reader still has to decode what lies above
    /// it, but only as far as it takes to skip it, which is the smaller part of the work.
    void decode(std::uint8_t* into) {
        constexpr int bandRows = 256;
        const int bands = std::clamp(height / bandRows, 1, static_cast<int>(std::thread::hardware_concurrency()));
        if (bands < 2) {
            check(tjDecompress2(codec.get(), bytes.data(), bytes.size(), into, width, 0, height, TJPF_RGBA, 0));
            return;
        }
        constexpr int blockRows = 16; // A band starts on a whole row of blocks, whatever the sampling.
        // Rounds a band's share up to a whole row, then to a multiple of 16. For 1000 rows in 3
        // bands, 334 becomes 349 and then 336, so the bands start at 0, 336 and 672, and the last
        // has 328 rows.
        const int rows = (height + bands - 1) / bands + blockRows - 1;
        const int perBand = rows - rows % blockRows;
        std::vector<bool> succeeded(static_cast<std::size_t>(bands));
        {
            std::vector<std::jthread> readers;
            for (int band = 0; band < bands; ++band)
                readers.emplace_back([&, band] {
                    // Rounding up can leave the last band nothing to do: 4609 rows in 18 bands
                    // give 272 each, so band 17 would start at 4624. That counts as success.
                    const int first = band * perBand;
                    succeeded[static_cast<std::size_t>(band)] =
                        first >= height || readRows(into, first, std::min(perBand, height - first));
                });
        }
        // The readers were joined at the end of the block above. They report by flag because an
        // exception leaving a thread would end the program.
        if (!std::ranges::all_of(succeeded, std::identity())) fail(file, "is not a whole JPEG");
    }

private:
    void check(int status) const {
        if (status != 0) fail(file, tjGetErrorStr2(codec.get()));
    }

    // `manager` must stay first: the handlers are given a pointer to it and cast that to the whole
    // struct to reach `escape`.
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf escape;
    };

    /// Rows `first` to `first + count` into their place in `into`. Nothing in here has a destructor for the jump out
    /// of the library's error handler to skip.
    bool readRows(std::uint8_t* into, int first, int count) const {
        jpeg_decompress_struct reader{};
        Errors errors{};
        reader.err = jpeg_std_error(&errors.manager);
        // The library's default handler exits the process. A replacement must not return either,
        // so it jumps back to `setjmp`.
        errors.manager.error_exit = [](j_common_ptr info) {
            std::longjmp(reinterpret_cast<Errors*>(info->err)->escape, 1); // NOLINT(cert-err52-cpp)
        };
        // A warning, such as of data that ends too soon, fails the picture as it does when it is read whole.
        errors.manager.emit_message = [](j_common_ptr info, int level) {
            if (level < 0) std::longjmp(reinterpret_cast<Errors*>(info->err)->escape, 1); // NOLINT(cert-err52-cpp)
        };
        // Set before the first call that can jump here. `reader` starts zeroed, so it can be
        // destroyed even if creating it failed.
        if (setjmp(errors.escape) != 0) { // NOLINT(cert-err52-cpp)
            jpeg_destroy_decompress(&reader);
            return false;
        }
        jpeg_create_decompress(&reader);
        jpeg_mem_src(&reader, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&reader, TRUE);
        // Has to come after the header is read, which sets a default, and before decompression
        // starts. The library fills alpha with 255.
        reader.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&reader);
        if (first > 0) jpeg_skip_scanlines(&reader, static_cast<JDIMENSION>(first));
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        for (int row = first; row < first + count;) {
            JSAMPROW line = into + static_cast<std::size_t>(row) * stride;
            const auto read = static_cast<int>(jpeg_read_scanlines(&reader, &line, 1));
            if (read == 0) std::longjmp(errors.escape, 1); // NOLINT(cert-err52-cpp)
            row += read;
        }
        // Bands above the last stop early, and libjpeg treats finishing a partly read picture as
        // an error, so it is aborted.
        jpeg_abort_decompress(&reader);
        jpeg_destroy_decompress(&reader);
        return true;
    }

    fs::path file;
    std::vector<unsigned char> bytes;
    std::unique_ptr<void, decltype(&tjDestroy)> codec{tjInitDecompress(), tjDestroy};
    int width = 0, height = 0;
};

/// To be written whole.
Pixels toBeWritten(Vec2 size) { return Pixels::uncleared(static_cast<int>(size.x), static_cast<int>(size.y)); }

/// `value * alpha / 255`, rounded, without a division: the largest pictures have millions of pixels.
std::uint8_t times(std::uint8_t value, std::uint8_t alpha) {
    // For 200 and 128 the product is 25600 + 128 = 25728; adding its own upper byte, 100, gives
    // 25828, which shifts down to 100, as 100.39 rounds. 255 times 255 stays 255.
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

Pixels::Pixels(int width, int height, std::optional<Rgba> fill) : width(width), height(height) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (fill) data.assign(count, *fill);
    else data.resize(count);
}

Pixels Pixels::load(const fs::path& file) {
    if (file.extension() == ".png") {
        Png png(file);
        Pixels pixels = toBeWritten(png.size());
        png.decode(PNG_FORMAT_RGBA, pixels.data.data());
        return premultiplied(std::move(pixels));
    }

    Jpeg jpeg(file, UINTMAX_MAX);
    Pixels pixels = toBeWritten(jpeg.size());
    jpeg.decode(pixels.data.front().data());
    // For "cat.jpg" this is "cat.alpha.png". Without one, alpha stays 255 and there is nothing to
    // multiply.
    const fs::path companionFile = fs::path(file).replace_extension(".alpha.png");
    pixels.opaque = !fs::exists(companionFile);
    if (pixels.opaque) return pixels;

    Png companion(companionFile);
    // The loop below pairs the two pictures by index, which holds only for equal sizes.
    if (companion.size() != jpeg.size()) fail(companionFile, "is not the size of its picture");
    std::vector<std::uint8_t> alpha(pixels.data.size());
    companion.decode(PNG_FORMAT_GRAY, alpha.data());
    for (std::size_t i = 0; i < alpha.size(); ++i) pixels.data[i].back() = alpha[i];
    return premultiplied(std::move(pixels));
}

std::optional<Vec2> Pixels::sizeOf(const fs::path& file) {
    constexpr std::uintmax_t headerBytes = 4096;
    try {
        // A missing file gives nothing too, as `fs::filesystem_error` derives from
        // `std::runtime_error`.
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
