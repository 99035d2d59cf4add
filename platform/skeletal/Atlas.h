#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Texture2D;
}

namespace skeletal {

enum class TextureFilter {
    Nearest,
    Linear,
    MipMap,
    MipMapNearestNearest,
    MipMapLinearNearest,
    MipMapNearestLinear,
    MipMapLinearLinear,
};

// One page image of an atlas and how to sample it.
struct AtlasPage {
    std::string name;  // the image file, relative to the atlas folder
    int width = 0;     // 0 when the atlas does not say; the texture's size is used then
    int height = 0;
    std::string format = "RGBA8888";
    TextureFilter minFilter = TextureFilter::Nearest;
    TextureFilter magFilter = TextureFilter::Nearest;
    bool repeatX = false;
    bool repeatY = false;
    bool premultipliedAlpha = false;
    engine::Texture2D* texture = nullptr;  // retained by the atlas; null when it could not load
};

// A packed image on a page. Pixel positions are from the page's top left, y
// down; sizes are in the image's own orientation even when it is stored turned.
struct AtlasRegion {
    std::string name;
    int pageIndex = 0;
    const AtlasPage* page = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;  // packed size
    int height = 0;
    int originalWidth = 0;  // size before whitespace was stripped
    int originalHeight = 0;
    float offsetX = 0;  // whitespace stripped from the left
    float offsetY = 0;  // whitespace stripped from the bottom
    int degrees = 0;    // how far the image is turned counter-clockwise on the page
    int index = -1;     // frame number among images sharing a name; -1 for none
    // The rectangle the region covers on the page, as texture coordinates (v down).
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;

    bool isRotated() const { return degrees == 90 || degrees == 270; }
    // Texture coordinates of the point at fraction (s, t) of the packed image,
    // s from its left edge, t from its top edge.
    engine::Point texCoord(float s, float t) const;
};

// A parsed .atlas text file with its page textures. A page whose file name is
// registered with AtlasTextureRegistry uses that texture; the others come from
// the texture cache, resolved against the atlas folder.
class Atlas : public engine::Ref {
  public:
    // Null with a log line when the file is missing or malformed.
    static Atlas* createFromFile(const std::string& atlasFile);
    // Page files are looked up in `folder` ("" for the search paths).
    static Atlas* createFromText(const std::string& text, const std::string& folder);

    Atlas() = default;
    ~Atlas() override;
    bool init(const std::string& text, const std::string& folder);

    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    // The file it was read from; "" for an atlas made from text.
    const std::string& getFile() const { return file_; }
    // The exact name first; a name ending in a number also matches a region
    // with that base name and that index. Null when nothing matches.
    const AtlasRegion* findRegion(const std::string& name) const;

  private:
    void loadTexture(AtlasPage& page, const std::string& folder);

    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::string file_;
};

}  // namespace skeletal
