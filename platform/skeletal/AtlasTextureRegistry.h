#pragma once

#include <string>
#include <unordered_map>

namespace engine {
class Texture2D;
}

namespace skeletal {

// Textures the game supplies for atlas pages by page file name (as the atlas
// writes it), instead of loading the page image. Consulted when an atlas loads.
class AtlasTextureRegistry {
  public:
    static AtlasTextureRegistry& getInstance();
    ~AtlasTextureRegistry();
    AtlasTextureRegistry(const AtlasTextureRegistry&) = delete;
    AtlasTextureRegistry& operator=(const AtlasTextureRegistry&) = delete;

    // Retains the texture, replacing one registered under the same name.
    void registerTexture(const std::string& pageName, engine::Texture2D* texture);
    void unregisterTexture(const std::string& pageName);
    void unregisterAll();
    // Null when nothing is registered under the name.
    engine::Texture2D* find(const std::string& pageName) const;

  private:
    AtlasTextureRegistry() = default;

    std::unordered_map<std::string, engine::Texture2D*> textures_;
};

}  // namespace skeletal
