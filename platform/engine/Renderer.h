#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

class Image;
class Texture2D;

struct Vertex {
    Point position;
    Color4B color;  // premultiplied by the caller
    float u = 0;
    float v = 0;
};

// Corners of a textured rectangle; positions in the space of the current matrix.
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;
};

struct FrameStats {
    unsigned int drawCalls = 0;
    unsigned int quads = 0;
    unsigned int triangles = 0;
    double submitSeconds = 0;  // in GL buffer uploads and draw calls
};

// Where drawing goes: the screen or a texture. Coordinates are design units
// with the origin at the lower left.
struct RenderTarget {
    unsigned int framebuffer = 0;  // 0 = the screen
    Size size;                     // in design units
    Rect viewport;                 // in framebuffer pixels
    int framebufferHeight = 0;     // in pixels, for scissor and read-back
};

// Batches quads and triangles by texture, blend and scissor, and keeps the
// matrix, scissor and target stacks that node visits push and pop. Needs a
// current GL ES 3 context from init() on.
class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool init();

    // Where frames are drawn: 0 is the window; a host that scales its frame draws into one of its
    // own.
    void setScreenFramebuffer(unsigned int framebuffer) { screenFramebuffer_ = framebuffer; }
    unsigned int getScreenFramebuffer() const { return screenFramebuffer_; }
    // The screen: design size, where it lands in the framebuffer, framebuffer height.
    void beginFrame(const Size& designSize, const Rect& viewportPixels, int framebufferHeight);
    void endFrame();

    // --- transforms ---
    void pushMatrix();
    void popMatrix();
    // Pre-applies t: what is drawn next is in t's space.
    void multiplyMatrix(const AffineTransform& t);
    void loadMatrix(const AffineTransform& t);
    const AffineTransform& getMatrix() const { return matrices_.back(); }

    // --- drawing ---
    // A null texture draws plain colour.
    void drawQuads(Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend);
    void drawTriangles(Texture2D* texture, const Vertex* vertices, std::size_t count,
                       BlendFunc blend);
    // Fills the whole current target with a colour, ignoring the scissor.
    void clear(const Color4F& color);
    void flush();

    // --- clipping: rectangles in the current matrix's space, intersected ---
    void pushScissor(const Rect& rect);
    void popScissor();
    bool isScissorActive() const { return !scissors_.empty(); }

    // --- targets ---
    void pushRenderTarget(const RenderTarget& target);
    void popRenderTarget();
    const RenderTarget& getRenderTarget() const { return targets_.back(); }
    // Pixels of the current target in its own units, rows top-down.
    Image* readPixels(const Rect& rect);

    const FrameStats& getFrameStats() const { return stats_; }
    // Statistics of the frame most recently ended.
    const FrameStats& getLastFrameStats() const { return lastStats_; }

  private:
    struct Batch;
    struct GpuState;

    void applyTarget();
    void applyScissor();
    // Flushes when the texture or blend differs from the batch's.
    void prepareBatch(Texture2D* texture, BlendFunc blend);
    // The two-triangle indices of quads already in the batch, for a batch that
    // also holds triangles.
    void appendQuadIndices(std::size_t firstVertex, std::size_t count);

    std::unique_ptr<GpuState> gpu_;
    std::vector<AffineTransform> matrices_;
    std::vector<Rect> scissors_;  // in target units
    std::vector<RenderTarget> targets_;
    std::vector<std::vector<Rect>> savedScissors_;  // one per pushed target
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;  // only while the batch holds triangles
    bool quadsOnly_ = true;
    BlendFunc batchBlend_;
    FrameStats stats_;
    FrameStats lastStats_;
    unsigned int screenFramebuffer_ = 0;
};

}  // namespace engine
