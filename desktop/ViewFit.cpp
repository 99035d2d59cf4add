/*
 * Hands the frame's size and the fixed design size to the director's view, which must already
 * exist when this is called.
 */
#include "ViewFit.h"

#include "engine/Director.h"
#include "engine/View.h"

namespace desktop {

void fitViewToFrame(int frameWidth, int frameHeight) {
    engine::View* view = engine::Director::getInstance().getView();
    view->setFrameSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::NoBorder);
}

}  // namespace desktop
