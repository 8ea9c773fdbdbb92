#include "platform/PictureTexture.hpp"

#include "platform/Pixels.hpp"

#include <epoxy/gl.h>

namespace vellmoor {

void PictureTexture::prepare() {
    if (isUnprepared()) decoded = Pixels::load(file);
}

void PictureTexture::bind(double scale) {
    if (bindName()) {
        prepare();
        opaque = decoded->opaque;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, decoded->width, decoded->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     decoded->data.data());
        decoded.reset();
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
