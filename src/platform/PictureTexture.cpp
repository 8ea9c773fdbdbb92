#include "platform/PictureTexture.hpp"

#include "platform/Pixels.hpp"

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

namespace vellmoor {

void PictureTexture::prepare() {
    if (isUnprepared()) decoded = reading->take();
}

void PictureTexture::reserve() {
    if (uploaded || reserved) return;
    bindName();
    // Blank pages that the system has yet to hand out, so that the copy is what moves them in.
    const std::unique_ptr<void, decltype(&std::free)> blank(std::calloc(pixelCount(), sizeof(Pixels::Rgba)), std::free);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<int>(extent.x), static_cast<int>(extent.y), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, blank.get());
    reserved = true;
}

void PictureTexture::bind(double scale) {
    bindName();
    if (!uploaded) {
        prepare();
        opaque = decoded->opaque;
        if (reserved && Vec2(decoded->width, decoded->height) == extent)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, decoded->width, decoded->height, GL_RGBA, GL_UNSIGNED_BYTE,
                            decoded->data.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, decoded->width, decoded->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         decoded->data.data());
        decoded.reset();
        reading.reset();
        uploaded = true;
    }
    // Mipmaps cost time to make and to sample, so only a picture that is drawn small gets them.
    const bool small = scale < 0.55;
    if (small && !hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps = true;
    }
    if (hasMipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, small ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

} // namespace vellmoor
