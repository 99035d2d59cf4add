#pragma once

#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Image;
}

// Snapshots of a picture, oldest first, each retained while held. Shared by retaining
// the stack, so several canvases can keep one history.
class UndoImages : public engine::Ref {
  public:
    static UndoImages* create(std::size_t capacity);
    ~UndoImages() override;

    std::size_t size() const { return images_.size(); }
    bool empty() const { return images_.empty(); }
    engine::Image* newest() const { return images_.empty() ? nullptr : images_.back(); }

    void push(engine::Image* image);
    void dropOldest();
    void dropNewest();
    void clear();

  private:
    std::vector<engine::Image*> images_;
};
