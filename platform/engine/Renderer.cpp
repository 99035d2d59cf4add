#include "engine/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include "engine/GLContext.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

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

struct Renderer::GpuState {
    GLuint program = 0;
    GLint scaleUniform = -1;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint whiteTexture = 0;
    GLuint boundTexture = 0;
    BlendFunc appliedBlend{BlendFactor::Zero, BlendFactor::Zero};
};

Renderer::Renderer() : gpu_(std::make_unique<GpuState>()) {
    matrices_.push_back(AffineTransform::identity());
}

Renderer::~Renderer() {
    if (!gpu_->program)
        return;
    glDeleteProgram(gpu_->program);
    glDeleteBuffers(1, &gpu_->vertexBuffer);
    glDeleteBuffers(1, &gpu_->indexBuffer);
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
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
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
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);

    glGenVertexArrays(1, &gpu_->vertexArray);
    glBindVertexArray(gpu_->vertexArray);
    glGenBuffers(1, &gpu_->vertexBuffer);
    glGenBuffers(1, &gpu_->indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->indexBuffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &gpu_->whiteTexture);
    glBindTexture(GL_TEXTURE_2D, gpu_->whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gpu_->boundTexture = gpu_->whiteTexture;

    GLContext::setCurrent(true);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
}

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
    flush();
    lastStats_ = stats_;
}

// --- transforms ---

void Renderer::pushMatrix() {
    matrices_.push_back(matrices_.back());
}

void Renderer::popMatrix() {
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
    if (!vertices_.empty() && (name != gpu_->boundTexture || blend != batchBlend_))
        flush();
    gpu_->boundTexture = name;
    batchBlend_ = blend;
}

void Renderer::appendVertex(const Vertex& vertex) {
    vertices_.push_back(vertex);
    vertices_.back().position = matrices_.back().apply(vertex.position);
}

void Renderer::drawQuads(Texture2D* texture, const Quad* quads, std::size_t count,
                         BlendFunc blend) {
    if (!gpu_->program || count == 0)
        return;
    prepareBatch(texture, blend);
    vertices_.reserve(vertices_.size() + count * 4);
    indices_.reserve(indices_.size() + count * 6);
    for (std::size_t i = 0; i < count; ++i) {
        // Four corners, two triangles: bottom-left, bottom-right, top-left and top-left,
        // bottom-right, top-right.
        auto first = static_cast<std::uint32_t>(vertices_.size());
        const Quad& q = quads[i];
        appendVertex(q.bottomLeft);
        appendVertex(q.bottomRight);
        appendVertex(q.topLeft);
        appendVertex(q.topRight);
        for (std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices_.push_back(first + corner);
    }
    stats_.quads += static_cast<unsigned int>(count);
}

void Renderer::drawTriangles(Texture2D* texture, const Vertex* vertices, std::size_t count,
                             BlendFunc blend) {
    count -= count % 3;
    if (!gpu_->program || count == 0)
        return;
    prepareBatch(texture, blend);
    for (std::size_t i = 0; i < count; ++i) {
        indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
        appendVertex(vertices[i]);
    }
    stats_.triangles += static_cast<unsigned int>(count / 3);
}

void Renderer::flush() {
    if (vertices_.empty())
        return;
    const auto start = std::chrono::steady_clock::now();
    if (batchBlend_ != gpu_->appliedBlend) {
        glBlendFunc(static_cast<GLenum>(batchBlend_.src), static_cast<GLenum>(batchBlend_.dst));
        gpu_->appliedBlend = batchBlend_;
    }
    glUseProgram(gpu_->program);
    glBindVertexArray(gpu_->vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu_->boundTexture);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
    stats_.submitSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::clear(const Color4F& color) {
    flush();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    applyScissor();
}

// --- clipping ---

void Renderer::pushScissor(const Rect& rect) {
    flush();
    Rect inTarget = matrices_.back().apply(rect);
    if (!scissors_.empty()) {
        const Rect& outer = scissors_.back();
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

void Renderer::applyScissor() {
    if (scissors_.empty() || targets_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const RenderTarget& target = targets_.back();
    const Rect& r = scissors_.back();
    float sx = target.viewport.size.width / std::max(target.size.width, 1.0f);
    float sy = target.viewport.size.height / std::max(target.size.height, 1.0f);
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
    if (!gpu_->program || targets_.empty())
        return;
    const RenderTarget& target = targets_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<GLint>(target.viewport.getMinX()),
               static_cast<GLint>(target.viewport.getMinY()),
               static_cast<GLsizei>(target.viewport.size.width),
               static_cast<GLsizei>(target.viewport.size.height));
    glUseProgram(gpu_->program);
    glUniform2f(gpu_->scaleUniform, 2.0f / std::max(target.size.width, 1.0f),
                2.0f / std::max(target.size.height, 1.0f));
    applyScissor();
}

void Renderer::pushRenderTarget(const RenderTarget& target) {
    flush();
    savedScissors_.push_back(std::move(scissors_));
    scissors_.clear();
    targets_.push_back(target);
    applyTarget();
}

void Renderer::popRenderTarget() {
    // The frame's screen target is not popped.
    if (savedScissors_.empty())
        return;
    flush();
    targets_.pop_back();
    scissors_ = std::move(savedScissors_.back());
    savedScissors_.pop_back();
    if (targets_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    } else {
        applyTarget();
    }
}

Image* Renderer::readPixels(const Rect& rect) {
    flush();
    if (targets_.empty() || !gpu_->program)
        return nullptr;
    const RenderTarget& target = targets_.back();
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
        std::copy_n(bottomUp.data() + (height - 1 - r) * row, row, topDown.data() + r * row);
    }
    Image* image = Image::create();
    if (!image || !image->initWithRawData(topDown.data(), width, height, true))
        return nullptr;
    return image;
}

}  // namespace engine
