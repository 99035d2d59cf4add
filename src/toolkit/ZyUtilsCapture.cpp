/*
 * Draws a node into an off-screen texture, or loads a picture file, and keeps the result as the
 * last screenshot for later display or saving. A capture releases the previous shot, stores its
 * own image or file name, and registers the texture in the texture cache. The saving methods then
 * start from that stored state: a kept image is encoded again, while a file is either re-encoded
 * or copied. Album and temporary folders come from the host.
 */
#include <cstdint>
#include <vector>

#include "drawing/ZyGraphics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

engine::TextureCache& textures() {
    return engine::TextureCache::getInstance();
}

// What a capture changes on the node, put back afterwards.
struct Placement {
    explicit Placement(engine::Node* node)
        : scaleX(node->getScaleX()),
          scaleY(node->getScaleY()),
          position(node->getPosition()),
          anchor(node->getAnchorPoint()) {}

    void restore(engine::Node* node) const {
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }

    float scaleX;
    float scaleY;
    engine::Point position;
    engine::Point anchor;
};

}  // namespace

// Either this image or s_lastScreenShotFile describes the last shot, depending on how it was
// taken; readers check the image first.
engine::Image* ZyUtils::s_lastScreenShotImage = nullptr;
std::string ZyUtils::s_lastScreenShotFile;

// Shifts the node so that the wanted area starts at the target's origin, draws it, then puts the
// node back. A null node or a failed target returns null and leaves the previous screenshot in
// place.
engine::Texture2D* ZyUtils::captureScreen(engine::Node* node, const engine::Rect& rect,
                                          bool scaleToScreen) {
    if (!node)
        return nullptr;
    engine::Director& director = engine::Director::getInstance();
    engine::Rect area = rect;
    // Zero width stands for "no area given" and selects the whole visible area; the height is not
    // looked at.
    if (area.size.width == 0)
        area = engine::Rect(director.getVisibleOrigin(), director.getVisibleSize());

    // Taken before the first change, because both branches compute the new position from the saved
    // one.
    const Placement saved(node);
    if (scaleToScreen) {
        const engine::View& view = *director.getView();
        const float factorX = view.getScaleX();
        const float factorY = view.getScaleY();
        // The target grows with the node to give a picture in view pixels: at factor 1.5, a width
        // of 320 becomes 480.
        area.size.width *= factorX;
        area.size.height *= factorY;
        node->setScaleX(saved.scaleX * factorX);
        node->setScaleY(saved.scaleY * factorY);
        node->setAnchorPoint(engine::Point(0, 0));
        // The area's origin is scaled as well, since the node is now drawn larger. With factor 2,
        // a position of 300 and an area origin of 100, the node moves to 300 - 200 = 100.
        node->setPosition(saved.position.x - factorX * area.origin.x,
                          saved.position.y - factorY * area.origin.y);
    } else {
        node->setPosition(saved.position.x - area.origin.x, saved.position.y - area.origin.y);
    }

    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    if (target) {
        target->beginWithClear(0, 0, 0, 0);
        // Raised only around drawNode, so code that runs during the draw can tell a capture from
        // normal rendering.
        s_isCaptureScreen = true;
        target->drawNode(node);
        s_isCaptureScreen = false;
        target->end();
    }
    // Runs even when no target could be created, so the node never stays shifted or scaled.
    saved.restore(node);
    return target ? captureScreenFromRender(target) : nullptr;
}

engine::Texture2D* ZyUtils::captureScreen(engine::Node* node, bool scaleToScreen) {
    return captureScreen(node, engine::Rect(), scaleToScreen);
}

engine::Texture2D* ZyUtils::captureScreenFromRender(engine::RenderTexture* renderTexture) {
    // Comes first because each shot uses the same cache key. If the new image then fails, no last
    // screenshot is left.
    releaseLastScreenShot();
    if (!renderTexture)
        return nullptr;
    engine::Image* image = renderTexture->newImage();
    if (!image)
        return nullptr;
    // The reference kept here is given up by releaseLastScreenShot.
    engine::assignRetained(s_lastScreenShotImage, image);
    return textures().addImage(image, kScreenShotKey);
}

engine::Texture2D* ZyUtils::captureScreenFromFile(const std::string& path) {
    releaseLastScreenShot();
    // Remembered whether or not the file loads, so a non-empty name does not prove that a texture
    // exists.
    s_lastScreenShotFile = path;
    return textures().addImage(path);
}

engine::Texture2D* ZyUtils::getLastScreenShotTexture() {
    if (s_lastScreenShotImage)
        return textures().textureForKey(kScreenShotKey);
    if (!s_lastScreenShotFile.empty())
        return textures().textureForKey(s_lastScreenShotFile);
    return nullptr;
}

engine::Image* ZyUtils::getLastScreenShotImage() {
    return s_lastScreenShotImage;
}

void ZyUtils::releaseLastScreenShot() {
    engine::safeRelease(s_lastScreenShotImage);
    textures().removeTextureForKey(kScreenShotKey);
    if (s_lastScreenShotFile.empty())
        return;
    // The texture of a file is removed under its resolved full path, so the name must still be set
    // at this point and is cleared last.
    const std::string fullPath =
        engine::FileUtils::getInstance().fullPathForFilename(s_lastScreenShotFile);
    if (!fullPath.empty())
        textures().removeTextureForKey(fullPath);
    s_lastScreenShotFile.clear();
}

bool ZyUtils::saveImage(engine::Image* image, const std::string& path, bool asJpeg,
                        bool unblendAlpha) {
    // Works on a copy of the pixels, because unblending changes them in place and the kept image
    // may be shown or saved again. The image must not be null.
    std::vector<std::uint8_t> pixels(image->getData(), image->getData() + image->getDataLen());
    const bool unblend = unblendAlpha && image->hasPremultipliedAlpha();
    // The kept picture is premultiplied; files are read by programs that expect
    // straight alpha.
    if (unblend)
        ZyGraphics::unblendPixels(pixels.data(), pixels.size());
    // The copy is marked premultiplied only if the source was and no unblending took place, so the
    // flag matches the pixels handed over.
    engine::Image* copy = engine::Image::create();
    if (!copy || !copy->initWithRawData(pixels.data(), image->getWidth(), image->getHeight(),
                                        image->hasPremultipliedAlpha() && !unblend))
        return false;
    const engine::ImageFormat format =
        asJpeg ? engine::ImageFormat::Jpeg : engine::Image::formatForPath(path);
    const std::vector<std::uint8_t> bytes = copy->encode(format);
    // A failed encode returns before writeFile, so a file already at that path is not touched.
    if (bytes.empty()) {
        engine::logError(engine::kLogTag, "%s: %s", "ZyUtils::saveLastScreenShot",
                         ("cannot encode " + path).c_str());
        return false;
    }
    return engine::FileUtils::getInstance().writeFile(
        path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

bool ZyUtils::saveLastScreenShot(const std::string& path, bool asJpeg, bool unblendAlpha) {
    if (s_lastScreenShotImage)
        return saveImage(s_lastScreenShotImage, path, asJpeg, unblendAlpha);
    if (s_lastScreenShotFile.empty())
        return false;
    // Only a PNG wanted as JPEG is decoded and encoded again. Other files go through copyFile in
    // the format they have, and unblendAlpha has no effect on files.
    if (asJpeg && endWith(s_lastScreenShotFile, ".png")) {
        engine::Image* picture = engine::Image::create();
        return picture && picture->initWithImageFile(s_lastScreenShotFile) &&
               saveImage(picture, path, true, false);
    }
    return copyFile(s_lastScreenShotFile, path);
}

std::string ZyUtils::saveLastScreenShot(bool asJpeg, bool unblendAlpha) {
    // No separator is added, so the folder answered by the host has to end with one. The name is
    // fixed, so each save replaces the last one of the same type. Failure returns an empty string.
    const std::string path = getTemporaryFolderPath() + "screenshot" + (asJpeg ? ".jpg" : ".png");
    return saveLastScreenShot(path, asJpeg, unblendAlpha) ? path : std::string();
}

bool ZyUtils::saveLastScreenShotToSystemAlbum(const std::string& prefix, bool asJpeg,
                                              bool unblendAlpha) {
    const std::string folder = getAlbumFolder(prefix);
    // The prefix serves twice: it selects the album folder and starts the file name, followed by
    // the time stamp and extension.
    const std::string path = folder + "/" + prefix + getSystemYMDHMS() + (asJpeg ? ".jpg" : ".png");
    const bool saved = saveLastScreenShot(path, asJpeg, unblendAlpha);
    callaction_void(HostRequest::kAlbumSaved, path);
    callaction_void(HostRequest::kAlbumSaveFinished, "");
    return saved;
}

void ZyUtils::resetCaptureState() {
    releaseLastScreenShot();
}
