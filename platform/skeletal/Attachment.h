#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace skeletal {

class Bone;
struct AtlasRegion;

// Region attachments are drawn; bounding boxes are kept as data; the other kinds
// are read so that slots and timelines can name them, and show nothing.
enum class AttachmentType { Region, BoundingBox, Mesh, LinkedMesh, Path, Point, Clipping };

class Attachment {
  public:
    // `key` is what slots and timelines name it by; `name` is its own name in the skin.
    Attachment(AttachmentType type, std::string key, std::string name)
        : type_(type), key_(std::move(key)), name_(std::move(name)) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    AttachmentType getType() const { return type_; }
    const std::string& getKey() const { return key_; }
    const std::string& getName() const { return name_; }

  private:
    AttachmentType type_;
    std::string key_;
    std::string name_;
};

// Where a region's whole original image sits in its bone's space: centre,
// rotation (degrees), scale and size in skeleton units.
struct RegionGeometry {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float width = 0;
    float height = 0;
};

// A textured rectangle following its slot's bone.
class RegionAttachment : public Attachment {
  public:
    enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };
    using Corners = std::array<engine::Point, 4>;

    RegionAttachment(std::string key, std::string name, std::string path,
                     const RegionGeometry& geometry, const engine::Color4F& color);

    // The atlas region name.
    const std::string& getPath() const { return path_; }
    const RegionGeometry& getGeometry() const { return geometry_; }
    const engine::Color4F& getColor() const { return color_; }

    // The packed image; without one the attachment poses as its whole,
    // untrimmed rectangle and draws nothing.
    void setRegion(const AtlasRegion* region);
    const AtlasRegion* getRegion() const { return region_; }

    // The drawn rectangle's corners in the bone's space.
    const Corners& getLocalCorners() const { return localCorners_; }
    Corners computeWorldVertices(const Bone& bone) const;

  private:
    void updateLocalCorners();

    std::string path_;
    RegionGeometry geometry_;
    engine::Color4F color_;
    const AtlasRegion* region_ = nullptr;
    Corners localCorners_;
};

// A polygon for hit tests, in bone space (x, y pairs), or weighted data as read.
class BoundingBoxAttachment : public Attachment {
  public:
    BoundingBoxAttachment(std::string key, std::string name, int vertexCount,
                          std::vector<float> vertices)
        : Attachment(AttachmentType::BoundingBox, std::move(key), std::move(name)),
          vertexCount_(vertexCount),
          vertices_(std::move(vertices)) {}

    int getVertexCount() const { return vertexCount_; }
    const std::vector<float>& getVertices() const { return vertices_; }
    // Weighted polygons list bone influences instead of plain coordinates.
    bool isWeighted() const {
        return vertices_.size() != static_cast<std::size_t>(vertexCount_) * 2;
    }

  private:
    int vertexCount_;
    std::vector<float> vertices_;
};

}  // namespace skeletal
