/*
 * Chooses stamp colours from a palette, at random or by a glide through it. The glide only holds a
 * place; applyGlideColor turns that place into a colour on one stamp. Without a palette the glide
 * functions leave the colour alone.
 */
#include "drawing/ZyPen.h"
#include "engine/Sprite.h"
#include "toolkit/ZyUtils.h"

void ZyPen::setPenColorArray(const Palette& colours) {
    penColors_ = colours;
}

void ZyPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    smoothColorEveryPoint_ = on;
    // Set before the random start, which draws its step from the new count.
    glide_.setSteps(steps);
    if (on)
        randomSmoothPenColor();
}

void ZyPen::applyGlideColor(int index) {
    if (!penColors_.empty())
        setPenColor(glide_.color(penColors_), index);
}

bool ZyPen::moveToRandomGlide() {
    if (penColors_.empty())
        return false;
    glide_.moveTo(penColors_, ZyUtils::randomInt(static_cast<int>(penColors_.size())),
                  ZyUtils::randomInt(glide_.getSteps()));
    return true;
}

void ZyPen::randomSmoothPenColor() {
    if (moveToRandomGlide())
        applyGlideColor(0);
}

void ZyPen::randomPenColor(int index) {
    // The glide goes first, even without a palette, when the colour stays as it is. Otherwise a
    // palette entry is picked, or a free random colour if there is no palette.
    if (smoothColorEveryPoint_) {
        if (moveToRandomGlide())
            applyGlideColor(index);
    } else if (!penColors_.empty()) {
        setPenColor(penColors_[ZyUtils::randomInt(static_cast<int>(penColors_.size()))], index);
    } else {
        setPenColor({static_cast<std::uint8_t>(ZyUtils::randomInt(256)),
                     static_cast<std::uint8_t>(ZyUtils::randomInt(256)),
                     static_cast<std::uint8_t>(ZyUtils::randomInt(256))},
                    index);
    }
}

void ZyPen::nextSmoothPenColor(int index) {
    if (penColors_.empty())
        return;
    glide_.advance(penColors_);
    applyGlideColor(index);
}

void ZyPen::setSmoothPenColor(int colourIndex, int step) {
    if (penColors_.empty())
        return;
    glide_.moveTo(penColors_, colourIndex, step);
    applyGlideColor(0);
}

// There is one saved place, so a second backup replaces the first.
void ZyPen::backupPenColor() {
    savedColor_ = getPenColor(0);
    savedGlide_ = glide_;
}

void ZyPen::restorePenColor() {
    setPenColor(savedColor_, 0);
    // The step count is a setting, not part of the saved place: one changed since the backup
    // survives the restore.
    const int steps = glide_.getSteps();
    glide_ = savedGlide_;
    glide_.setSteps(steps);
}
