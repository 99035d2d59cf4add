/*
 * Collects quads and triangles into one batch, with positions already transformed by the top of a
 * matrix stack, and submits it through OpenGL ES as a single indexed draw. The batch grows while
 * texture and blending stay the same; a change of either, a clear, a new clip or target, or a
 * pixel read flushes it first, so things appear in the order they were drawn. init() needs a
 * current GL context and must succeed before drawing has an effect. beginFrame() resets the stacks
 * and counters, and endFrame() flushes and keeps the counts for readers.
 */
#include "engine/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/GLContext.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// Maps target units, with the origin at the bottom left, to clip space. With a width of 640 the
// scale is 2/640, so x = 480 becomes 1.5 - 1 = 0.5.
const char* kVertexShader = R"(#version 300 es
uniform vec2 u_scale;
in vec2 a_position;
in vec4 a_color;
in vec2 a_texCoord;
out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_scale - vec2(1.0), 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The texel is multiplied by the vertex colour, so a white texel leaves the plain colour;
// untextured drawing relies on this.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec4 v_color;
in vec2 v_texCoord;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_texCoord) * v_color;
}
)";

// Returns 0 when compilation fails, after logging the driver's message cut to fit the buffer;
// init() takes that 0 as failure.
GLuint compileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
        logError(kLogTag, "%s: %s", "Renderer::init", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Vertices go into two buffers in turn, each filled front to back (a lap) and
// written unsynchronised, so a frame's batches neither reallocate storage nor
// wait for the rasteriser; a fence keeps a lap from overwriting draws still pending.
struct VertexLap {
    GLuint buffer = 0;
    // Both are in bytes. Capacity stays 0 until the first upload allocates storage, and offset is
    // where the next batch goes.
    GLsizeiptr capacity = 0;
    GLsizeiptr offset = 0;
    GLsync pending = nullptr;  // the draws of this buffer's last lap
};

// One mebibyte, 1,048,576 bytes, so that small batches share a buffer instead of each causing an
// allocation.
constexpr GLsizeiptr kMinimumVertexCapacity = 1 << 20;

// The GL names the renderer owns, plus a record of state it has chosen. A program of 0 means
// init() has not succeeded, which drawing, target changes and the destructor all test.
struct Renderer::GpuState {
    GLuint program = 0;
    GLint scaleUniform = -1;
    GLuint vertexArray = 0;
    VertexLap laps[2];
    int lap = 0;
    // Quads share one index pattern, uploaded once for the most quads yet drawn.
    GLuint quadIndexBuffer = 0;
    std::size_t quadIndexCapacity = 0;
    GLuint triangleIndexBuffer = 0;
    GLuint whiteTexture = 0;
    // The texture of the batch being collected. It is bound in GL only when flush() submits that
    // batch.
    GLuint boundTexture = 0;
    // The pair last given to glBlendFunc, which lets flush() skip a repeated call. Code that sets
    // blending by itself must keep this in step.
    BlendFunc appliedBlend{BlendFactor::Zero, BlendFactor::Zero};

    // Where `bytes` of vertices were written in the current buffer.
    GLintptr upload(const void* data, GLsizeiptr bytes);
    void bindQuadIndices(std::size_t quads);
};

// Appends the bytes to the current buffer and returns their offset, leaving that buffer bound to
// GL_ARRAY_BUFFER, as the attribute setup in flush() requires. A full buffer hands over to the
// other one, and a batch larger than the capacity gets new storage.
GLintptr Renderer::GpuState::upload(const void* data, GLsizeiptr bytes) {
    VertexLap* current = &laps[lap];
    // An empty buffer that is too small is not a finished lap, so it skips the switch and is
    // enlarged below.
    if (current->offset + bytes > current->capacity && current->offset > 0) {
        if (current->pending)
            glDeleteSync(current->pending);
        // Each earlier upload has already been drawn by its flush(), so a fence placed here covers
        // all draws of the lap that ends.
        current->pending = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        lap = 1 - lap;
        current = &laps[lap];
        current->offset = 0;
        bool drawn = true;
        if (current->pending) {
            // A timeout of zero only asks whether the fence has passed and does not block.
            drawn = glClientWaitSync(current->pending, 0, 0) != GL_TIMEOUT_EXPIRED;
            glDeleteSync(current->pending);
            current->pending = nullptr;
        }
        glBindBuffer(GL_ARRAY_BUFFER, current->buffer);
        if (!drawn) {
            // Rather than wait for the rasteriser, take fresh storage, and more of it:
            // the laps grow until one holds what the rasteriser has in hand.
            current->capacity = std::max(bytes, current->capacity * 2);
            glBufferData(GL_ARRAY_BUFFER, current->capacity, nullptr, GL_DYNAMIC_DRAW);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, current->buffer);
    // This also makes the first allocation, when capacity is 0. A batch of 600,000 bytes gets
    // 1,200,000, while one of 1,000 gets the minimum.
    if (bytes > current->capacity) {
        // Fresh storage: draws still reading the old one keep it until they are done.
        current->capacity = std::max(bytes * 2, kMinimumVertexCapacity);
        glBufferData(GL_ARRAY_BUFFER, current->capacity, nullptr, GL_DYNAMIC_DRAW);
        current->offset = 0;
    }
    const GLintptr offset = current->offset;
    // Skipping synchronisation is possible because the range lies beyond what this lap has
    // written, and a lap starts over only on storage that is finished with or new.
    void* target = glMapBufferRange(
        GL_ARRAY_BUFFER, offset, bytes,
        GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (target) {
        std::memcpy(target, data, static_cast<std::size_t>(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        // When mapping yields no pointer, the ordinary copy puts the same bytes at the same
        // offset.
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, data);
    }
    current->offset += bytes;
    return offset;
}

// Leaves the shared index buffer bound and long enough for the given number of quads. The bind
// comes even when nothing grows, since a batch with triangles leaves its own index buffer bound to
// the vertex array.
void Renderer::GpuState::bindQuadIndices(std::size_t quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer);
    if (quads <= quadIndexCapacity)
        return;
    // At least doubling keeps rebuilds rare: going from 4 quads to 5 makes room for 8, or 48
    // indices.
    quadIndexCapacity = std::max(quads, quadIndexCapacity * 2);
    std::vector<std::uint32_t> pattern(quadIndexCapacity * 6);
    for (std::size_t q = 0; q < quadIndexCapacity; ++q) {
        // Two triangles: bottom-left, bottom-right, top-left and top-left, bottom-right, top-right.
        const auto first = static_cast<std::uint32_t>(q * 4);
        const std::uint32_t corners[6] = {0, 1, 2, 2, 1, 3};
        // The second quad starts at vertex 4, so its indices are 4, 5, 6, 6, 5, 7.
        for (int i = 0; i < 6; ++i)
            pattern[q * 6 + i] = first + corners[i];
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(pattern.size() * sizeof(std::uint32_t)), pattern.data(),
                 GL_STATIC_DRAW);
}

Renderer::Renderer() : gpu_(std::make_unique<GpuState>()) {
    // The stack is never empty, because drawing and pushing read its last element without a check.
    matrices_.push_back(AffineTransform::identity());
}

Renderer::~Renderer() {
    // Without a program there are no buffers or textures to delete. Otherwise the GL context must
    // still be current here.
    if (!gpu_->program)
        return;
    glDeleteProgram(gpu_->program);
    for (VertexLap& lap : gpu_->laps) {
        glDeleteBuffers(1, &lap.buffer);
        if (lap.pending)
            glDeleteSync(lap.pending);
    }
    glDeleteBuffers(1, &gpu_->quadIndexBuffer);
    glDeleteBuffers(1, &gpu_->triangleIndexBuffer);
    glDeleteVertexArrays(1, &gpu_->vertexArray);
    glDeleteTextures(1, &gpu_->whiteTexture);
}

bool Renderer::init() {
    GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment)
        return false;
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they are set before it. The numbers 0, 1 and 2 must
    // match the attribute pointers in flush().
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion and goes away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logError(kLogTag, "%s: %s", "Renderer::init", "the shader program does not link");
        glDeleteProgram(program);
        return false;
    }
    gpu_->program = program;
    gpu_->scaleUniform = glGetUniformLocation(program, "u_scale");
    glUseProgram(program);
    // The sampler reads texture unit 0, the one flush() activates. Setting a uniform needs the
    // program in use, hence the call before it.
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);

    glGenVertexArrays(1, &gpu_->vertexArray);
    glBindVertexArray(gpu_->vertexArray);
    for (VertexLap& lap : gpu_->laps)
        glGenBuffers(1, &lap.buffer);
    glGenBuffers(1, &gpu_->quadIndexBuffer);
    glGenBuffers(1, &gpu_->triangleIndexBuffer);
    // Enabled attributes are stored in the vertex array, so once is enough, while the pointers
    // change with each batch.
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);

    // One white texel stands in for a missing texture, so plain colours go through the same shader
    // and can share batches.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &gpu_->whiteTexture);
    glBindTexture(GL_TEXTURE_2D, gpu_->whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, which this texture lacks; without this setting
    // it would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gpu_->boundTexture = gpu_->whiteTexture;

    GLContext::setCurrent(true);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
}

// Starts a frame with one identity matrix, no clips and the screen as the sole target, whatever
// the previous frame left pushed. With a framebuffer 800 high, a viewport from 50 to 650 below the
// top gets a GL bottom edge of 150.
void Renderer::beginFrame(const Size& designSize, const Rect& viewportPixels,
                          int framebufferHeight) {
    stats_ = FrameStats();
    matrices_.assign(1, AffineTransform::identity());
    scissors_.clear();
    savedScissors_.clear();
    targets_.clear();
    // The host's viewport is measured from the top; GL's from the bottom.
    Rect viewport(viewportPixels.getMinX(), framebufferHeight - viewportPixels.getMaxY(),
                  viewportPixels.size.width, viewportPixels.size.height);
    targets_.push_back({screenFramebuffer_, designSize, viewport, framebufferHeight});
    applyTarget();
}

void Renderer::endFrame() {
    // The last batch must go out before the copy, or its draw call would be missing from the
    // statistics.
    flush();
    lastStats_ = stats_;
}

// --- transforms ---

void Renderer::pushMatrix() {
    // The copy lets later changes build on the current transform while the one beneath stays as it
    // was.
    matrices_.push_back(matrices_.back());
}

void Renderer::popMatrix() {
    // Surplus pops are ignored, so the bottom matrix remains.
    if (matrices_.size() > 1)
        matrices_.pop_back();
}

void Renderer::multiplyMatrix(const AffineTransform& t) {
    matrices_.back() = t.then(matrices_.back());
}

void Renderer::loadMatrix(const AffineTransform& t) {
    matrices_.back() = t;
}

// --- drawing ---

void Renderer::prepareBatch(Texture2D* texture, BlendFunc blend) {
    GLuint name = texture ? texture->getName() : gpu_->whiteTexture;
    if (name == 0)
        name = gpu_->whiteTexture;
    // The flush must come before the two assignments below, because it draws the waiting vertices
    // with the texture and blending stored there.
    if (!vertices_.empty() && (name != gpu_->boundTexture || blend != batchBlend_))
        flush();
    gpu_->boundTexture = name;
    batchBlend_ = blend;
}

// Writes six indices per quad in the same corner pattern as the shared buffer. firstVertex counts
// vertices, not quads.
void Renderer::appendQuadIndices(std::size_t firstVertex, std::size_t count) {
    for (std::size_t q = 0; q < count; ++q) {
        const auto first = static_cast<std::uint32_t>(firstVertex + q * 4);
        for (std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices_.push_back(first + corner);
    }
}

void Renderer::drawQuads(Texture2D* texture, const Quad* quads, std::size_t count,
                         BlendFunc blend) {
    if (!gpu_->program || count == 0)
        return;
    prepareBatch(texture, blend);
    // Taken after prepareBatch(), whose flush may have emptied the list.
    const std::size_t first = vertices_.size();
    vertices_.resize(first + count * 4);
    Vertex* out = vertices_.data() + first;
    const AffineTransform m = matrices_.back();
    for (std::size_t i = 0; i < count; ++i) {
        const Quad& q = quads[i];
        // The order must match the index pattern: corners 0 to 3 are bottom left, bottom right,
        // top left and top right.
        for (const Vertex* corner : {&q.bottomLeft, &q.bottomRight, &q.topLeft, &q.topRight}) {
            *out = *corner;
            out->position = m.apply(corner->position);
            ++out;
        }
    }
    // A batch of quads alone uses the shared index buffer, so indices are written only once
    // triangles have joined it.
    if (!quadsOnly_)
        appendQuadIndices(first, count);
    stats_.quads += static_cast<unsigned int>(count);
}

void Renderer::drawTriangles(Texture2D* texture, const Vertex* vertices, std::size_t count,
                             BlendFunc blend) {
    // Leftover vertices that do not fill a triangle are dropped: 8 become 6.
    count -= count % 3;
    if (!gpu_->program || count == 0)
        return;
    prepareBatch(texture, blend);
    // Checked after prepareBatch(), since a flush there sets the flag again. With 8 vertices
    // waiting, the 2 quads get 12 indices before the triangles add theirs.
    if (quadsOnly_) {
        // The batch so far was all quads; from here on it needs its own indices.
        appendQuadIndices(0, vertices_.size() / 4);
        quadsOnly_ = false;
    }
    const AffineTransform& m = matrices_.back();
    for (std::size_t i = 0; i < count; ++i) {
        // Triangle vertices are not shared, so each one gets an index of its own, taken before the
        // vertex is appended.
        indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
        vertices_.push_back(vertices[i]);
        vertices_.back().position = m.apply(vertices[i].position);
    }
    stats_.triangles += static_cast<unsigned int>(count / 3);
}

void Renderer::flush() {
    // An empty batch costs no GL call, so callers can flush freely before any state change.
    if (vertices_.empty())
        return;
    // This measures the time the processor spends submitting, not the time the GPU spends drawing.
    const auto start = std::chrono::steady_clock::now();
    if (batchBlend_ != gpu_->appliedBlend) {
        glBlendFunc(static_cast<GLenum>(batchBlend_.src), static_cast<GLenum>(batchBlend_.dst));
        gpu_->appliedBlend = batchBlend_;
    }
    glUseProgram(gpu_->program);
    glBindVertexArray(gpu_->vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu_->boundTexture);
    const GLintptr base =
        gpu_->upload(vertices_.data(), static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)));
    const GLsizei stride = sizeof(Vertex);
    // With a buffer bound, the pointer argument is a byte offset into it, here the start of the
    // batch plus the field's place in a vertex.
    auto at = [base](std::size_t field) { return reinterpret_cast<const void*>(base + field); };
    // The pointers are set for each batch because both the buffer and the offset may have changed
    // since the last one.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    // Normalising turns colour bytes from 0 to 255 into shader values from 0 to 1.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
    std::size_t indexCount = 0;
    if (quadsOnly_) {
        gpu_->bindQuadIndices(vertices_.size() / 4);
        // Four vertices make six indices, so 12 vertices give 3 quads and 18 indices.
        indexCount = vertices_.size() / 4 * 6;
    } else {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->triangleIndexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                     indices_.data(), GL_STREAM_DRAW);
        indexCount = indices_.size();
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
    stats_.submitSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The next batch starts empty and can use the shared indices again until triangles arrive.
    quadsOnly_ = true;
}

void Renderer::clear(const Color4F& color) {
    flush();
    // glClear obeys the scissor test, so it is switched off to reach the whole framebuffer, and
    // applyScissor() then restores the current clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    applyScissor();
}

// --- clipping ---

void Renderer::pushScissor(const Rect& rect) {
    // Waiting vertices belong to the old clip and must be drawn before it changes.
    flush();
    Rect inTarget = matrices_.back().apply(rect);
    if (!scissors_.empty()) {
        const Rect& outer = scissors_.back();
        // Nested clips can only shrink. When they do not overlap, an empty rectangle is pushed,
        // which hides everything and keeps the matching popScissor() balanced.
        inTarget = outer.intersectsRect(inTarget) ? outer.intersection(inTarget)
                                                  : Rect(outer.origin, Size());
    }
    scissors_.push_back(inTarget);
    applyScissor();
}

void Renderer::popScissor() {
    if (scissors_.empty())
        return;
    flush();
    scissors_.pop_back();
    applyScissor();
}

// Converts the top clip from target units to framebuffer pixels. It runs again after each change
// of clip or target, as the scale belongs to the target.
void Renderer::applyScissor() {
    if (scissors_.empty() || targets_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const RenderTarget& target = targets_.back();
    const Rect& r = scissors_.back();
    float sx = target.viewport.size.width / std::max(target.size.width, 1.0f);
    float sy = target.viewport.size.height / std::max(target.size.height, 1.0f);
    // Each edge is rounded by itself rather than the size, so clips that share an edge meet on the
    // same pixel. At scale 2 from a viewport edge of 0, 10.3 becomes 20.6 and lands on 21.
    float left = std::floor(target.viewport.getMinX() + r.getMinX() * sx + 0.5f);
    float bottom = std::floor(target.viewport.getMinY() + r.getMinY() * sy + 0.5f);
    float right = std::floor(target.viewport.getMinX() + r.getMaxX() * sx + 0.5f);
    float top = std::floor(target.viewport.getMinY() + r.getMaxY() * sy + 0.5f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(left), static_cast<GLint>(bottom),
              static_cast<GLsizei>(std::max(right - left, 0.0f)),
              static_cast<GLsizei>(std::max(top - bottom, 0.0f)));
}

// --- targets ---

void Renderer::applyTarget() {
    // Makes the top target current in GL: framebuffer, viewport, shader scale and clip.
    if (!gpu_->program || targets_.empty())
        return;
    const RenderTarget& target = targets_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<GLint>(target.viewport.getMinX()),
               static_cast<GLint>(target.viewport.getMinY()),
               static_cast<GLsizei>(target.viewport.size.width),
               static_cast<GLsizei>(target.viewport.size.height));
    glUseProgram(gpu_->program);
    // Treating a size below 1 as 1 keeps the division away from zero.
    glUniform2f(gpu_->scaleUniform, 2.0f / std::max(target.size.width, 1.0f),
                2.0f / std::max(target.size.height, 1.0f));
    applyScissor();
}

void Renderer::pushRenderTarget(const RenderTarget& target) {
    flush();
    // Clips are measured in their own target's units, so the outer ones are set aside and the new
    // target starts unclipped.
    savedScissors_.push_back(std::move(scissors_));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    scissors_.clear();
    targets_.push_back(target);
    applyTarget();
}

void Renderer::popRenderTarget() {
    // The frame's screen target is not popped.
    if (savedScissors_.empty())
        return;
    // The batch was meant for the target being left, so it is drawn before that target goes.
    flush();
    targets_.pop_back();
    scissors_ = std::move(savedScissors_.back());
    savedScissors_.pop_back();
    // This happens when a target was pushed outside a frame, with no screen target beneath it.
    if (targets_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    } else {
        applyTarget();
    }
}

Image* Renderer::readPixels(const Rect& rect) {
    // Pixels are read back from the framebuffer, so vertices still waiting would otherwise be
    // missing from the image.
    flush();
    if (targets_.empty() || !gpu_->program)
        return nullptr;
    const RenderTarget& target = targets_.back();
    // The rectangle is in target units. With a viewport twice the target's size, a 100 by 50
    // rectangle reads 200 by 100 pixels.
    float sx = target.viewport.size.width / std::max(target.size.width, 1.0f);
    float sy = target.viewport.size.height / std::max(target.size.height, 1.0f);
    int x = static_cast<int>(std::lround(target.viewport.getMinX() + rect.getMinX() * sx));
    int y = static_cast<int>(std::lround(target.viewport.getMinY() + rect.getMinY() * sy));
    int width = static_cast<int>(std::lround(rect.size.width * sx));
    int height = static_cast<int>(std::lround(rect.size.height * sy));
    if (width <= 0 || height <= 0)
        return nullptr;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int r = 0; r < height; ++r) {
        // GL delivers the bottom row first. With a height of 4, image row 0 is copied from row 3
        // of the read buffer.
        std::copy_n(bottomUp.data() + (height - 1 - r) * row, row, topDown.data() + r * row);
    }
    Image* image = Image::create();
    if (!image || !image->initWithRawData(topDown.data(), width, height, true))
        return nullptr;
    return image;
}

}  // namespace engine
