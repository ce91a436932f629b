/*
 * Holds a framebuffer with a colour and a depth texture, which Begin clears and the draws fill.
 * Compose then reads both textures in a full pass into the target. The textures are kept from one
 * picture to the next and replaced only when the size changes.
 */
#include "engine/drawing/gl/GlCanvas.h"

#include "engine/core/Error.h"

#include <QOpenGLFramebufferObject>

namespace Engine {

GlCanvas::GlCanvas() {
    initializeOpenGLFunctions();
    glGenFramebuffers(1, &_framebuffer);
}

GlCanvas::~GlCanvas() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_color);
    glDeleteTextures(1, &_depth);
}

void GlCanvas::Begin(const QSize& size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The new size is stored before Attach reads it. A default QSize is invalid, so the first real
    // size always differs and creates the textures.
    if (std::exchange(_size, size) != size) {
        Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
        Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Error("The driver gave no framebuffer of the view's size.");
    }
    glViewport(0, 0, size.width(), size.height());
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, and a translucent draw may have left it off. Without this line
    // the old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlCanvas::Compose(const Shot& shot, QOpenGLFramebufferObject& target) {
    target.bind();
    // The pass has to replace what is in the target, so neither the depth test nor the blending of
    // the last draw may carry over.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _depth);

    _compose.Bind();
    _compose.Set("PixelRatio", shot.pixelRatio);
    _compose.Set("SkyColor", shot.skyColor);
    _compose.Set("GroundColor", shot.groundColor);
    _compose.Set("Relief", shot.relief);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlCanvas::Attach(GLuint& texture, GLenum attachment, GLenum format) {
    // glTexStorage2D fixes a texture's size for good, so a new size takes a new texture. On the
    // first call the name is 0, and deleting that does nothing.
    glDeleteTextures(1, &texture);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _size.width(), _size.height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

} // namespace Engine
