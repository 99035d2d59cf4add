#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

// Callers use the textures they get, so the type comes with the cache.
#include "engine/Texture2D.h"

namespace engine {

class Image;

// The process-wide textures, keyed by the full path of the file they came
// from. The cache holds one reference to each; pointers it returns are
// borrowed. Use it from the main thread only.
class TextureCache {
  public:
    static TextureCache& getInstance();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture for the file, or one loaded now; null (with a log line)
    // when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // Decodes on a worker thread. `done` runs on the main thread during a later
    // frame, in the order of the requests, with null when loading failed.
    // A cached file also completes on the next frame.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> done);
    // Blocks until the worker has decoded every queued file; the callbacks still
    // wait for the next frame.
    void waitForAsyncDecodes();
    // Stops and joins the worker; pending requests are dropped without a call.
    void shutdown();

    // The texture cached under `key`, or a new one made from the image.
    Texture2D* addImage(Image* image, const std::string& key);
    // Accepts the key itself or a file name that resolves to it.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing but the cache references.
    void removeUnusedTextures();
    void removeAllTextures();
    // "" when the texture is not in the cache.
    std::string keyForTexture(Texture2D* texture) const;

    std::size_t getTextureCount() const { return textures_.size(); }
    // The pixel bytes of every cached texture.
    std::size_t getTotalBytes() const;

  private:
    struct AsyncLoads;

    TextureCache();
    // `fullPath` receives the resolved file path ("" when there is no such file).
    Texture2D* find(const std::string& name, std::string* fullPath) const;
    void scheduleDelivery();
    void deliverAsyncResults();
    Texture2D* textureForDecoded(const std::string& key);
    void dropDecodedIfUnclaimed(const std::string& key);

    std::unordered_map<std::string, Texture2D*> textures_;
    std::unique_ptr<AsyncLoads> async_;
};

}  // namespace engine
