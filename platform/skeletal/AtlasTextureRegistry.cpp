/*
 * Keeps one shared map from page names to textures and holds a reference to each texture until its
 * entry is replaced or removed, or the registry is destroyed.
 */
#include "skeletal/AtlasTextureRegistry.h"

#include "engine/Texture2D.h"

namespace skeletal {

AtlasTextureRegistry& AtlasTextureRegistry::getInstance() {
    static AtlasTextureRegistry registry;
    return registry;
}

AtlasTextureRegistry::~AtlasTextureRegistry() {
    unregisterAll();
}

void AtlasTextureRegistry::registerTexture(const std::string& pageName,
                                           engine::Texture2D* texture) {
    // Null is turned into removal, so the release calls below need no null check.
    if (!texture) {
        unregisterTexture(pageName);
        return;
    }
    engine::Texture2D*& slot = textures_[pageName];
    engine::assignRetained(slot, texture);
}

void AtlasTextureRegistry::unregisterTexture(const std::string& pageName) {
    const auto found = textures_.find(pageName);
    if (found == textures_.end())
        return;
    found->second->release();
    textures_.erase(found);
}

void AtlasTextureRegistry::unregisterAll() {
    for (auto& entry : textures_)
        entry.second->release();
    textures_.clear();
}

// No reference is added for the caller, who must retain the texture to keep it beyond its
// registration.
engine::Texture2D* AtlasTextureRegistry::find(const std::string& pageName) const {
    const auto found = textures_.find(pageName);
    return found == textures_.end() ? nullptr : found->second;
}

}  // namespace skeletal
