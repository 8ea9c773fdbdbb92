#include "platform/PictureTexture.hpp"

#include "platform/Pixels.hpp"

#include <epoxy/gl.h>

namespace vellmoor {

void PictureTexture::bind(double scale) {
    if (bindName()) {
        const Pixels pixels = Pixels::load(file);
        opaque = pixels.opaque;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data.data());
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
