/*
 * Maps an emitter configuration to a particle-file dictionary and writes it as a property list,
 * together with its texture. The texture is embedded, written as a separate PNG, or only named,
 * depending on the storage mode. The plist is written last, after each check and any image work
 * has succeeded, so a failure before that leaves no plist naming a texture that was not stored.
 */
#include "formats/ParticleFile.h"

#include "AssetWriter.h"
#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "formats/AssetPaths.h"
#include "formats/GeometryText.h"
#include "formats/PngEncoding.h"

namespace content::formats {

namespace {

// The four keys are the prefix plus a channel name: "startColor" gives "startColorRed" and so on.
// The prefix must match the reader's spelling exactly.
void putColor(engine::ValueMap& dict, const std::string& prefix, const engine::Color4F& c) {
    dict[prefix + "Red"] = tidyNumber(c.r);
    dict[prefix + "Green"] = tidyNumber(c.g);
    dict[prefix + "Blue"] = tidyNumber(c.b);
    dict[prefix + "Alpha"] = tidyNumber(c.a);
}

}  // namespace

engine::ValueMap particleDictionary(const engine::ParticleEmitterConfig& c) {
    engine::ValueMap d;
    d["maxParticles"] = c.totalParticles;
    d["duration"] = tidyNumber(c.duration);
    d["emissionRate"] = tidyNumber(c.emissionRate);
    // Enums are stored as their integer values, so renumbering the enumerators would change the
    // meaning of the files.
    d["emitterType"] = static_cast<int>(c.mode);
    d["positionType"] = static_cast<int>(c.positionType);
    d["particleLifespan"] = tidyNumber(c.life);
    d["particleLifespanVariance"] = tidyNumber(c.lifeVar);
    d["angle"] = tidyNumber(c.angle);
    d["angleVariance"] = tidyNumber(c.angleVar);
    d["sourcePositionVariancex"] = tidyNumber(c.posVar.x);
    d["sourcePositionVariancey"] = tidyNumber(c.posVar.y);
    d["startParticleSize"] = tidyNumber(c.startSize);
    d["startParticleSizeVariance"] = tidyNumber(c.startSizeVar);
    d["finishParticleSize"] = tidyNumber(c.endSize);
    d["finishParticleSizeVariance"] = tidyNumber(c.endSizeVar);
    putColor(d, "startColor", c.startColor);
    putColor(d, "startColorVariance", c.startColorVar);
    putColor(d, "finishColor", c.endColor);
    putColor(d, "finishColorVariance", c.endColorVar);
    d["rotationStart"] = tidyNumber(c.startSpin);
    d["rotationStartVariance"] = tidyNumber(c.startSpinVar);
    d["rotationEnd"] = tidyNumber(c.endSpin);
    d["rotationEndVariance"] = tidyNumber(c.endSpinVar);
    d["blendFuncSource"] = static_cast<int>(c.blendFunc.src);
    d["blendFuncDestination"] = static_cast<int>(c.blendFunc.dst);

    d["speed"] = tidyNumber(c.speed);
    d["speedVariance"] = tidyNumber(c.speedVar);
    d["gravityx"] = tidyNumber(c.gravity.x);
    d["gravityy"] = tidyNumber(c.gravity.y);
    // The variance keys shorten "Acceleration" to "Accel" while the value keys do not. Keys are
    // matched by text, so keep both spellings.
    d["radialAcceleration"] = tidyNumber(c.radialAccel);
    d["radialAccelVariance"] = tidyNumber(c.radialAccelVar);
    d["tangentialAcceleration"] = tidyNumber(c.tangentialAccel);
    d["tangentialAccelVariance"] = tidyNumber(c.tangentialAccelVar);

    // Radii are keyed by max and min rather than start and finish: the start radius goes to
    // maxRadius and the end radius to minRadius.
    d["maxRadius"] = tidyNumber(c.startRadius);
    d["maxRadiusVariance"] = tidyNumber(c.startRadiusVar);
    // The end radius may hold a marker meaning "same as the start" instead of a length. Writing
    // the marker out would make it look like a real radius, so both keys are left out.
    if (c.endRadius != engine::kParticleStartRadiusEqualToEndRadius) {
        d["minRadius"] = tidyNumber(c.endRadius);
        d["minRadiusVariance"] = tidyNumber(c.endRadiusVar);
    }
    d["rotatePerSecond"] = tidyNumber(c.rotatePerSecond);
    d["rotatePerSecondVariance"] = tidyNumber(c.rotatePerSecondVar);
    return d;
}

bool writeParticleFile(AssetWriter& writer, const std::string& plistPath,
                       const engine::ParticleEmitterConfig& config, const ParticleTexture& texture,
                       TextureStorage storage) {
    if (config.totalParticles < 1) {
        engine::logError(engine::kLogTag, "%s: '%s': %s", "formats::writeParticleFile",
                         plistPath.c_str(), "an emitter needs at least one particle");
        return false;
    }
    engine::ValueMap dict = particleDictionary(config);
    if (storage == TextureStorage::Embedded) {
        const std::vector<std::uint8_t> png = encodePng(texture.picture);
        // encodePng returns no bytes on failure, and then nothing is written.
        if (png.empty())
            return false;
        dict["textureImageData"] = engine::base64Encode(png.data(), png.size());
    } else {
        // Both remaining modes refer to the texture by name, so an empty name fails before any
        // file is written.
        if (texture.fileName.empty()) {
            engine::logError(engine::kLogTag, "%s: '%s': %s", "formats::writeParticleFile",
                             plistPath.c_str(), "the texture has no file name");
            return false;
        }
        dict["textureFileName"] = texture.fileName;
        if (storage == TextureStorage::File) {
            const std::vector<std::uint8_t> png = encodePng(texture.picture);
            // The name is resolved against the plist's folder: "fx/star.plist" with "dot.png"
            // writes "fx/dot.png", while the dictionary keeps just "dot.png". In SharedFile mode
            // the picture is not looked at.
            if (png.empty() || !writer.write(folderOf(plistPath) + texture.fileName, png))
                return false;
        }
    }
    return writer.writeText(plistPath, engine::writePropertyList(dict));
}

}  // namespace content::formats
