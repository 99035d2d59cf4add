/*
 * Keeps the undo history as snapshots of the whole main picture. pushUndo stores the picture as it
 * is before a change, and undo puts the newest snapshot back and removes it. The stack is
 * reference counted and may be shared, so pushing, undoing or clearing here changes the history of
 * every canvas that holds it.
 */
#include <algorithm>

#include "drawing/UndoImages.h"
#include "drawing/ZyCanvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"

void ZyCanvas::enableUndo(bool enable, unsigned int limit, UndoImages* sharedImages) {
    // With a limit of 0 the loop in pushUndo would never end, since size() >= 0 always holds.
    undoLimit_ = std::max(limit, 1u);
    if (!enable) {
        releaseUndoTextures();
        return;
    }
    // An adopted stack keeps its snapshots, while a stack already held is emptied and reused.
    if (sharedImages) {
        engine::assignRetained(undoImages_, sharedImages);
    } else if (undoImages_) {
        undoImages_->clear();
    } else {
        undoImages_ = UndoImages::create(undoLimit_);
        undoImages_->retain();
    }
}

bool ZyCanvas::isUndoAble() const {
    return undoImages_ && !undoImages_->empty();
}

void ZyCanvas::pushUndo() {
    if (!undoImages_ || !hasPicture())
        return;
    // The new snapshot first: a failed one must not cost the oldest.
    engine::Image* image = mainRender_->newImage();
    if (!image)
        return;
    bool dropped = false;
    // A loop, because the stack may hold more than this canvas's limit. With 5 snapshots and a
    // limit of 2, four are dropped and the push makes it 2 again.
    while (undoImages_->size() >= undoLimit_) {
        undoImages_->dropOldest();
        dropped = true;
    }
    undoImages_->push(image);
    doEventUndoChanged(dropped ? kUndoPushedAfterDrop : kUndoPushed);
}

bool ZyCanvas::undo() {
    if (!isUndoAble())
        return false;
    engine::Image* snapshot = undoImages_->newest();
    // Restored before dropNewest, after which the snapshot must not be used.
    const bool restored = hasPicture() && mainRender_->restoreImage(*snapshot);
    // A snapshot that does not fit is dropped all the same, so the stack cannot jam.
    undoImages_->dropNewest();
    if (!restored) {
        engine::logError(engine::kLogTag, "ZyCanvas::undo: the snapshot does not fit the picture");
        return false;
    }
    if (engine::Texture2D* texture = mainRender_->getTexture())
        texture->setAntiAliasTexParameters();
    doEventUndoChanged(kUndoRestored);
    return true;
}

void ZyCanvas::clearUndo(bool notify) {
    if (!undoImages_)
        return;
    undoImages_->clear();
    if (notify)
        doEventUndoChanged(kUndoCleared);
}

void ZyCanvas::releaseUndoTextures() {
    clearUndo(false);
    engine::safeRelease(undoImages_);
}

void ZyCanvas::doEventUndoChanged(int kind) {
    if (onUndoChanged_)
        onUndoChanged_(this, kind);
}
