#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class Texture2D;

// A parent for many sprites of one texture, which the renderer then draws in
// one batch. Children with another texture are refused.
class SpriteBatchNode : public Node {
  public:
    static constexpr unsigned int kDefaultCapacity = 29;

    static SpriteBatchNode* create(const std::string& file,
                                   unsigned int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture,
                                              unsigned int capacity = kDefaultCapacity);
    using Node::init;
    bool init(Texture2D* texture, unsigned int capacity);
    ~SpriteBatchNode() override;

    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;

    Texture2D* getTexture() const { return texture_; }
    // Grows by half again whenever the children outnumber it.
    unsigned int getCapacity() const { return capacity_; }

  private:
    Texture2D* texture_ = nullptr;
    unsigned int capacity_ = 0;
};

}  // namespace engine
