#pragma once

#include <string>
#include <vector>

#include "engine/ParticleEmitterConfig.h"
#include "formats/Picture.h"

namespace content::particles {

enum class ParticleTexture { SoftDot, Snowflake, Star, Petal, WaterDrop, Bubble };

struct ParticleDefinition {
    std::string plist;  // as the game names it, e.g. "particles/snow1.plist"
    ParticleTexture texture;
    engine::ParticleEmitterConfig config;
};

// The emitters the game loads by name, tuned for the 1363 x 768 design space.
std::vector<ParticleDefinition> sharedParticleDefinitions();

// The texture's file, beside the particle files, and its picture.
std::string textureFileName(ParticleTexture texture);
formats::Picture texturePicture(ParticleTexture texture);

}  // namespace content::particles
