/*
 * Moves bitmaps between memory, where colours are premultiplied by alpha, and PNG or JPEG files,
 * which hold them straight. Writing divides the alpha out and reading multiplies it back in. For a
 * JPEG the alpha travels in a second, grey PNG beside it, whose presence the reader checks for.
 * Failures in the codecs are thrown with the file's name.
 */
#include "bake/picture/PictureFiles.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace vellmoor::bake {
namespace {

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

// "room.jpg" becomes "room.alpha.png".
fs::path companionOf(fs::path file) { return file.replace_extension(".alpha.png"); }

Bitmap withStraightAlpha(Bitmap bitmap) {
    for (Pixel& p : bitmap.pixels)
        if (p.a != 0 && p.a != 255)
            for (std::uint8_t* channel : {&p.b, &p.g, &p.r}) *channel = std::min(255, (*channel * 255 + p.a / 2) / p.a);
    return bitmap;
}

void encodePng(const fs::path& file, int width, int height, png_uint_32 format, const void* data) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = format,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, data, 0, nullptr)) throw BakeError(file, image.message);
}

Bitmap decodePng(const fs::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) throw BakeError(file, image.message);
    // Set between the two reading calls, this makes libpng convert whatever the file holds to the
    // bitmap's layout.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) throw BakeError(file, image.message);
    return bitmap;
}

void encodeJpeg(const Bitmap& bitmap, const fs::path& file) {
    constexpr int quality = 92;
    const Codec codec(tjInitCompress(), tjDestroy);
    // The encoder may not reallocate a vector's memory, hence the flag below and a buffer of the
    // largest size this sampling can need. The size goes in as capacity and comes back as the
    // length used.
    std::vector<unsigned char> bytes(tjBufSize(bitmap.width, bitmap.height, TJSAMP_444));
    unsigned char* data = bytes.data();
    unsigned long size = bytes.size();
    if (tjCompress2(codec.get(), &bitmap.pixels.front().b, bitmap.width, 0, bitmap.height, TJPF_BGRX, &data, &size,
                    TJSAMP_444, quality, TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT) != 0)
        throw BakeError(file, tjGetErrorStr2(codec.get()));
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test brings out errors that buffering would otherwise hide.
    if (!out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size)).flush())
        throw BakeError(file, "cannot be written");
}

Bitmap decodeJpeg(const fs::path& file) {
    const std::string bytes = readFile(file);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const Codec codec(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, sampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(codec.get(), data, bytes.size(), &width, &height, &sampling, &colourSpace) != 0)
        throw BakeError(file, tjGetErrorStr2(codec.get()));
    Bitmap bitmap(width, height);
    // This pixel format fills the alpha with 255, so a JPEG without a companion reads as opaque.
    if (tjDecompress2(codec.get(), data, bytes.size(), &bitmap.pixels.front().b, width, 0, height, TJPF_BGRA, 0) != 0)
        throw BakeError(file, tjGetErrorStr2(codec.get()));
    return bitmap;
}

} // namespace

void writePng(const Bitmap& bitmap, const fs::path& file) {
    encodePng(file, bitmap.width, bitmap.height, PNG_FORMAT_BGRA, withStraightAlpha(bitmap).pixels.data());
}

void writePicture(const Bitmap& bitmap, const fs::path& file, const Bitmap* stencil) {
    Bitmap straight = withStraightAlpha(bitmap);
    std::vector<std::uint8_t> alpha(straight.pixels.size());
    // The stencil multiplies the bitmap's own alpha: 128 under a stencil of 128 gives 64. The
    // colours were divided by the bitmap's alpha alone, so the stencil fades them without
    // brightening them.
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = straight.pixels[i].a = bitmap.pixels[i].a * (stencil ? stencil->pixels[i].a : 255) / 255;

    if (file.extension() == ".png")
        return encodePng(file, bitmap.width, bitmap.height, PNG_FORMAT_BGRA, straight.pixels.data());
    encodeJpeg(straight, file);
    if (std::ranges::min(alpha) < 255)
        encodePng(companionOf(file), bitmap.width, bitmap.height, PNG_FORMAT_GRAY, alpha.data());
}

void writeOverBlack(const Bitmap& bitmap, const fs::path& file) { encodeJpeg(bitmap, file); } // Its colours are.

Bitmap readPicture(const fs::path& file) {
    Bitmap bitmap = file.extension() == ".png" ? decodePng(file) : decodeJpeg(file);
    if (fs::exists(companionOf(file))) {
        const Bitmap companion = decodePng(companionOf(file));
        // A grey file decodes to equal colour channels, so green serves as the alpha. A companion
        // with too few pixels throws.
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i].a = companion.pixels.at(i).g;
    }
    for (Pixel& p : bitmap.pixels)
        for (std::uint8_t* channel : {&p.b, &p.g, &p.r}) *channel = (*channel * p.a + 127) / 255;
    return bitmap;
}

} // namespace vellmoor::bake
