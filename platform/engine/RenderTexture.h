#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

// A texture to draw nodes into, shown by its own sprite (centred on the node's
// position). Drawing goes between begin() and end(); pairs nest.
class RenderTexture : public Node {
  public:
    // Needs the director's renderer (a GL context); null without one.
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the whole texture, outside of begin/end.
    void clear(float r, float g, float b, float a);
    // Draws the node (with its own transform) into the texture; between begin and end.
    void drawNode(Node* node);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const;
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

    // The texture's pixels, rows top-down, premultiplied.
    Image* newImage();
    // Puts back pixels taken by newImage(), byte for byte. False (and nothing changes)
    // for an image of another size.
    bool restoreImage(const Image& image);
    // PNG or JPEG by extension; straight alpha unless told otherwise.
    bool saveToFile(const std::string& path, bool unpremultiply = true);

    void draw(Renderer& renderer) override;

  private:
    Renderer* renderer() const;

    Sprite* sprite_ = nullptr;
    unsigned int framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    int openBegins_ = 0;
};

}  // namespace engine
