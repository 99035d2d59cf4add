/*
 * Makes an off-screen framebuffer and copies it, scaled and centred by Letterbox, onto the window.
 * A GL context must be current for creation, for present() and for destruction. present() leaves
 * framebuffer 0 bound, the scissor test off and the viewport covering the window, so the next
 * frame has to bind framebuffer() and set its own state before drawing.
 */
#include "FixedFrame.h"

#include <GLES3/gl3.h>

#include "Letterbox.h"
#include "engine/Log.h"

namespace desktop {

std::unique_ptr<FixedFrame> FixedFrame::create(PixelSize size) {
    std::unique_ptr<FixedFrame> frame(new FixedFrame());
    frame->size_ = size;
    glGenRenderbuffers(1, &frame->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, frame->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenRenderbuffers(1, &frame->stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, frame->stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
    glGenFramebuffers(1, &frame->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frame->framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              frame->colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              frame->stencil_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Unbound on success and failure alike, so creating a frame never leaves it as the drawing
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        engine::logError(engine::kLogTag, "%s: a %dx%d frame cannot be made", "FixedFrame::create",
                         size.width, size.height);
        // Dropping the pointer runs the destructor, which deletes the GL objects made so far.
        return nullptr;
    }
    return frame;
}

FixedFrame::~FixedFrame() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &stencil_);
}

void FixedFrame::present(PixelSize drawable) const {
    const Letterbox box = Letterbox::fit(size_, drawable);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on by the game would clip both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.width, drawable.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // GL counts rows from the bottom.
    const GLint left = static_cast<GLint>(box.left);
    // In a drawable 1080 high, a box with top 60 and height 960 starts at row 1080 - 60 - 960 = 60
    // from the bottom.
    const GLint bottom =
        static_cast<GLint>(static_cast<float>(drawable.height) - box.top - box.height);
    // At exactly the frame's own size pixels are copied one to one; any other size is smoothed.
    const bool same = box.width == static_cast<float>(size_.width) &&
                      box.height == static_cast<float>(size_.height);
    glBlitFramebuffer(0, 0, size_.width, size_.height, left, bottom,
                      left + static_cast<GLint>(box.width), bottom + static_cast<GLint>(box.height),
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace desktop
