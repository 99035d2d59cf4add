/*
 * Keeps a stack of images alive by retaining each on push and releasing it on removal.
 */
#include "drawing/UndoImages.h"

#include "engine/Image.h"

UndoImages* UndoImages::create(std::size_t capacity) {
    auto* stack = new UndoImages();
    // Room only, not a limit: push never drops an image, so keeping the history short is up to the
    // caller.
    stack->images_.reserve(capacity);
    stack->autorelease();
    return stack;
}

UndoImages::~UndoImages() {
    clear();
}

void UndoImages::push(engine::Image* image) {
    // The image must not be null.
    image->retain();
    images_.push_back(image);
}

void UndoImages::dropOldest() {
    if (images_.empty())
        return;
    images_.front()->release();
    images_.erase(images_.begin());
}

void UndoImages::dropNewest() {
    if (images_.empty())
        return;
    images_.back()->release();
    images_.pop_back();
}

void UndoImages::clear() {
    for (engine::Image* image : images_)
        image->release();
    images_.clear();
}
