#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "skeletal/Animation.h"
#include "skeletal/Atlas.h"
#include "skeletal/Attachment.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"

// Skeletons the build generated, read back the way the game reads them.

// Reads "PATH.json" with "PATH.atlas" from the build's asset tree, keeping the error
// lines logged meanwhile; the engine's root and textures are put back afterwards.
class GeneratedRig {
  public:
    explicit GeneratedRig(const std::string& path) {
        savedRoot_ = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_ASSET_ROOT);
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    errors.push_back(message);
            });
        if (skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(path + ".atlas"))
            data = skeletal::SkeletonData::createFromFile(path + ".json", atlas);
    }
    ~GeneratedRig() {
        engine::setLogSink(nullptr);
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoot(savedRoot_);
    }
    GeneratedRig(const GeneratedRig&) = delete;
    GeneratedRig& operator=(const GeneratedRig&) = delete;

    std::vector<std::string> errors;
    skeletal::SkeletonData* data = nullptr;

  private:
    std::string savedRoot_;
};

// A skeleton posed by one animation at one time (or its setup pose), world transforms
// updated.
struct PosedRig {
    PosedRig(skeletal::SkeletonData* rig, const skeletal::Animation* animation, float time)
        : skeleton(rig) {
        skeleton.setToSetupPose();
        if (animation)
            animation->apply(skeleton, time, false);
        skeleton.updateWorldTransform();
    }

    // The bounds of what is seen: region attachments of slots at least `alpha` opaque;
    // empty when nothing is.
    engine::Rect visibleBounds(float alpha = 0.01f) const {
        float minX = std::numeric_limits<float>::max(), minY = minX;
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        bool any = false;
        for (const skeletal::Slot* slot : skeleton.getDrawOrder()) {
            if (!skeletal::Skeleton::isSlotShown(*slot) || slot->getColor().a < alpha ||
                slot->getAttachment()->getType() != skeletal::AttachmentType::Region)
                continue;
            const auto* region =
                static_cast<const skeletal::RegionAttachment*>(slot->getAttachment());
            for (const engine::Point& p : region->computeWorldVertices(slot->getBone())) {
                minX = std::min(minX, p.x);
                minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            }
            any = true;
        }
        return any ? engine::Rect(minX, minY, maxX - minX, maxY - minY) : engine::Rect();
    }

    skeletal::Skeleton skeleton;
};
