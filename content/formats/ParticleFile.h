#pragma once

#include <string>

#include "engine/ParticleEmitterConfig.h"
#include "engine/Value.h"
#include "formats/Picture.h"

namespace content {
class AssetWriter;
}

namespace content::formats {

// The emitter's particle-file dict: every key of both emitter modes. The
// source position is not part of the file (the game places emitters); a radial
// emitter that keeps its radius has no minRadius.
engine::ValueMap particleDictionary(const engine::ParticleEmitterConfig& config);

struct ParticleTexture {
    // Relative to the particle file's folder; several emitters may share one.
    std::string fileName;
    Picture picture;  // not needed for a shared file
};

enum class TextureStorage {
    File,        // textureFileName, with the PNG written beside the plist
    SharedFile,  // textureFileName only: the caller writes the PNG once for all its users
    Embedded,    // textureImageData: the PNG in base64, no separate file
};

bool writeParticleFile(AssetWriter& writer, const std::string& plistPath,
                       const engine::ParticleEmitterConfig& config, const ParticleTexture& texture,
                       TextureStorage storage = TextureStorage::File);

}  // namespace content::formats
