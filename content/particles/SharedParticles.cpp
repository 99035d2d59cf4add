/*
 * Writes one particle file per shared definition and, beside it, the PNG it draws from; a set kept
 * for the length of one call stops a texture from being encoded twice.
 */
#include <set>

#include "AssetWriter.h"
#include "Sections.h"
#include "formats/AssetPaths.h"
#include "formats/ParticleFile.h"
#include "formats/PngEncoding.h"
#include "particles/ParticleDefinitions.h"

namespace content {

void writeSharedParticles(AssetWriter& writer) {
    // Emitters share textures: each picture is drawn and written once.
    std::set<particles::ParticleTexture> written;
    for (const particles::ParticleDefinition& definition : particles::sharedParticleDefinitions()) {
        const std::string fileName = particles::textureFileName(definition.texture);
        // insert reports true only the first time, so the PNG goes to the folder of the first
        // definition that uses it.
        if (written.insert(definition.texture).second)
            writer.write(formats::folderOf(definition.plist) + fileName,
                         formats::encodePng(particles::texturePicture(definition.texture)));
        formats::writeParticleFile(writer, definition.plist, definition.config, {fileName, {}},
                                   formats::TextureStorage::SharedFile);
    }
}

}  // namespace content
