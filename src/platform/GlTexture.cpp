/*
 * Creates a texture's OpenGL object when it is first bound and deletes it with its owner; a render
 * target binds itself at once, since its framebuffer needs the storage.
 */
#include "platform/GlTexture.hpp"

#include <epoxy/gl.h>

namespace vellmoor {

GlTexture::~GlTexture() {
    // Zero means that it was never bound, so no OpenGL call is made where there may be no context.
    if (name != 0) glDeleteTextures(1, &name);
}

bool GlTexture::bindName() {
    const bool isNew = name == 0;
    if (isNew) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (isNew) {
        // The default filter expects mipmaps, and a texture without them would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return isNew;
}

TargetTexture::TargetTexture(int width, int height) : extent(width, height) {
    bindName();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    GLint texture = 0;
    // The name is private to the base class, so it is read back from the binding just made.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

TargetTexture::~TargetTexture() { glDeleteFramebuffers(1, &framebuffer_); }

} // namespace vellmoor
