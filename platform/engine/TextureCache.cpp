/*
 * Turns image files into shared textures, one per key, either at once or through a decoding
 * worker. addImageAsync queues every request, and hands the worker a file only when no decode of
 * it is running or waiting for use. A scheduler callback then collects decoded images each frame
 * and completes requests from the front of the queue, making the textures on the main thread. The
 * map owns each texture's creation reference, and the removal methods release it. The callback is
 * scheduled by new requests and unscheduled when the queue runs empty.
 */
#include "engine/TextureCache.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <unordered_set>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageDecodeQueue.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {

// What the scheduler calls the cache's per-frame delivery by.
class DeliveryTarget : public Ref {};

Scheduler& scheduler() {
    return *Director::getInstance().getScheduler();
}

}  // namespace

struct TextureCache::AsyncLoads {
    // One addImageAsync call. A null cached with a nonempty key means the file has to come from
    // decoded; an empty key completes with null.
    struct Request {
        std::string key;  // the full path; "" when the file does not exist
        std::function<void(Texture2D*)> done;
        Texture2D* cached = nullptr;  // retained: the texture was cached when asked for
    };

    std::deque<Request> requests;
    // Full paths queued on the worker, and decoded ones not yet made into
    // textures (null when decoding failed). Together they make several requests
    // for one file share a single decode.
    std::unordered_set<std::string> decoding;
    // Each nonnull image here carries one reference, released by dropDecodedIfUnclaimed or
    // shutdown.
    std::unordered_map<std::string, Image*> decoded;
    ImageDecodeQueue decoder;
    DeliveryTarget* target = new DeliveryTarget();

    ~AsyncLoads() { target->release(); }
};

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : async_(std::make_unique<AsyncLoads>()) {
    // The worker reads through the file utilities, so they must outlive the cache.
    FileUtils::getInstance();
    Director::getInstance().addCachePurger([this] {
        removeUnusedTextures();
        // A director reset clears the scheduler before purging caches.
        if (!async_->requests.empty())
            scheduleDelivery();
    });
}

TextureCache::~TextureCache() {
    shutdown();
    removeAllTextures();
    // Runs while async_ still exists, because the target is released when AsyncLoads is destroyed.
    scheduler().unscheduleAllForTarget(async_->target);
}

Texture2D* TextureCache::find(const std::string& name, std::string* fullPath) const {
    // The name is tried as a key first, which skips path resolution and also finds textures stored
    // by addImage under a key that is not a file path.
    if (auto it = textures_.find(name); it != textures_.end()) {
        if (fullPath)
            *fullPath = name;
        return it->second;
    }
    const std::string resolved = FileUtils::getInstance().fullPathForFilename(name);
    if (fullPath)
        *fullPath = resolved;
    if (resolved.empty())
        return nullptr;
    auto it = textures_.find(resolved);
    return it == textures_.end() ? nullptr : it->second;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string fullPath;
    if (Texture2D* cached = find(path, &fullPath))
        return cached;
    if (fullPath.empty()) {
        logError(kLogTag, "TextureCache::addImage: cannot find '%s'", path.c_str());
        return nullptr;
    }
    Image* image = new Image();
    Texture2D* texture = image->initWithImageFile(fullPath) ? addImage(image, fullPath) : nullptr;
    // The texture has copied the pixels it needs, so the image can go whether or not loading
    // succeeded.
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (key.empty()) {
        logError(kLogTag, "%s: %s", "TextureCache::addImage", "an image needs a key");
        return nullptr;
    }
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    // The map takes over the creation reference without another retain. That is why a count of 1
    // means that only the cache holds the texture.
    textures_.emplace(key, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> done) {
    AsyncLoads::Request request;
    request.done = std::move(done);
    // find fills in the key on a miss as well, leaving it empty when the file does not exist.
    if (Texture2D* cached = find(path, &request.key)) {
        // This reference keeps the texture alive through a cache purge while the request waits.
        // Delivery hands it to autorelease, and shutdown releases it.
        cached->retain();
        request.cached = cached;
    } else if (request.key.empty()) {
        // The request is still queued, so its callback gets null in its proper turn.
        logError(kLogTag, "TextureCache::addImageAsync: cannot find '%s'", path.c_str());
    } else if (!async_->decoding.count(request.key) && !async_->decoded.count(request.key)) {
        async_->decoding.insert(request.key);
        // Absolute, so the worker never reads the search paths the main thread may change.
        std::error_code error;
        const std::filesystem::path file = std::filesystem::absolute(request.key, error);
        // The key stays as resolved, since decoding, decoded and textures_ are all looked up by
        // it; only the path to read is made absolute. If that conversion fails, the key itself is
        // the path.
        async_->decoder.push(request.key, error ? request.key : file.string());
    }
    async_->requests.push_back(std::move(request));
    scheduleDelivery();
}

void TextureCache::waitForAsyncDecodes() {
    async_->decoder.waitUntilIdle();
}

void TextureCache::shutdown() {
    // The worker is stopped before the bookkeeping of its files is emptied. Finished textures in
    // textures_ are left alone.
    async_->decoder.stop();
    for (AsyncLoads::Request& request : async_->requests)
        safeRelease(request.cached);
    async_->requests.clear();
    for (auto& entry : async_->decoded)
        safeRelease(entry.second);
    async_->decoded.clear();
    async_->decoding.clear();
    scheduler().unscheduleUpdate(async_->target);
}

void TextureCache::scheduleDelivery() {
    // Scheduling again only replaces the callback, so this is safe to repeat.
    scheduler().scheduleUpdate([this](float) { deliverAsyncResults(); }, async_->target, 0, false);
}

void TextureCache::deliverAsyncResults() {
    for (ImageDecodeQueue::Result& result : async_->decoder.takeResults()) {
        async_->decoding.erase(result.key);
        // The map takes ownership of the image. A failed decode is stored as null, so its requests
        // count as answered rather than still decoding.
        async_->decoded[result.key] = result.image.release();
    }
    // Requests made by the callbacks below wait for the next frame.
    std::size_t count = async_->requests.size();
    // With 3 requests waiting, at most 3 are handled even if each callback adds one. The empty
    // test covers a callback that clears the queue through shutdown.
    while (count-- > 0 && !async_->requests.empty()) {
        AsyncLoads::Request& front = async_->requests.front();
        // A request still decoding holds back the later ones, keeping their order.
        if (!front.cached && !front.key.empty() && !async_->decoded.count(front.key))
            break;
        // Moved out and popped before the callback runs, because the callback may change the
        // queue. It also stops this request from counting as a claim on its own image.
        AsyncLoads::Request request = std::move(front);
        async_->requests.pop_front();
        Texture2D* texture = request.cached;
        if (texture) {
            // Alive until the frame ends even if removed from the cache meanwhile.
            texture->autorelease();
        } else if (!request.key.empty()) {
            texture = textureForDecoded(request.key);
            dropDecodedIfUnclaimed(request.key);
        }
        if (request.done)
            request.done(texture);
    }
    // Tested after the callbacks, so a request made by one of them keeps the update running.
    if (async_->requests.empty())
        scheduler().unscheduleUpdate(async_->target);
}

Texture2D* TextureCache::textureForDecoded(const std::string& key) {
    // An earlier request for the same file, or a direct addImage during the decode, may already
    // have made the texture.
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    Image* image = async_->decoded[key];
    return image ? addImage(image, key) : nullptr;
}

// Keeps the decoded entry while another queued request needs it. For two requests on one file, the
// first makes the texture and leaves the entry, and the second finds the texture and drops it.
// Dropping it early would leave the second neither decoding nor decoded, blocking the queue.
void TextureCache::dropDecodedIfUnclaimed(const std::string& key) {
    const bool claimed =
        std::any_of(async_->requests.begin(), async_->requests.end(),
                    [&key](const AsyncLoads::Request& r) { return !r.cached && r.key == key; });
    if (claimed)
        return;
    auto it = async_->decoded.find(key);
    if (it == async_->decoded.end())
        return;
    safeRelease(it->second);
    async_->decoded.erase(it);
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    return find(key, nullptr);
}

void TextureCache::removeTexture(Texture2D* texture) {
    // A linear search, as the map is keyed by path. The pointer is only compared until it matches,
    // so an uncached texture is left untouched.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            texture->release();
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (Texture2D* texture = find(key, nullptr))
        removeTexture(texture);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Textures retained by a waiting asynchronous request have a higher count and survive.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : textures_)
        entry.second->release();
    textures_.clear();
}

std::string TextureCache::keyForTexture(Texture2D* texture) const {
    for (const auto& entry : textures_) {
        if (entry.second == texture)
            return entry.first;
    }
    return {};
}

std::size_t TextureCache::getTotalBytes() const {
    std::size_t bytes = 0;
    // Counts width x height x 4 whether or not a texture is uploaded yet; 256 x 256 adds 262144
    // bytes.
    for (const auto& entry : textures_)
        bytes += entry.second->getByteSize();
    return bytes;
}

}  // namespace engine
