/*
 * Turns a dictionary of particle settings into a ParticleEmitterConfig. The config starts with its
 * defaults, and a small reader overwrites a field only when its key is present, so a partial
 * dictionary still gives a complete result. Counts, enum choices and blend factors are checked
 * before they are converted, and bad ones are logged with the source name; plain numbers are taken
 * as they come. The emission rate is worked out last, because its fallback needs the particle
 * count and lifespan already read.
 */
#include "engine/ParticleEmitterConfig.h"

#include "engine/Log.h"

namespace engine {

namespace {

// Holds references to the dictionary and source name, not copies, so both must outlive the reader.
class Reader {
  public:
    Reader(const ValueMap& dict, const std::string& source) : dict_(dict), source_(source) {}

    // Leaves `out` alone when the key is absent.
    void read(const char* key, float& out) const {
        const Value& value = valueForKey(dict_, key);
        if (!value.isNull())
            out = value.asFloat();
    }

    void readColor(const char* prefix, Color4F& out) const {
        // Each channel is its own key, such as startColorRed, so a dictionary that gives only some
        // channels keeps the defaults for the rest.
        const std::string p(prefix);
        read((p + "Red").c_str(), out.r);
        read((p + "Green").c_str(), out.g);
        read((p + "Blue").c_str(), out.b);
        read((p + "Alpha").c_str(), out.a);
    }

    // The integer at key when it is one of 0 ... count - 1; else -1, logged when present.
    int readChoice(const char* key, int count) const {
        const Value& value = valueForKey(dict_, key);
        if (value.isNull())
            return -1;
        const int choice = value.asInt();
        if (choice >= 0 && choice < count)
            return choice;
        // The log can promise 0 because the callers keep the config's default on -1, and the
        // defaults of both enums, Gravity and Free, have the value 0.
        logError(kLogTag, "%s: '%s': %s %d is not one of 0..%d; using 0",
                 "ParticleEmitterConfig::fromDictionary", source_.c_str(), key, choice, count - 1);
        return -1;
    }

    void readBlend(BlendFunc& out) const {
        const Value& src = valueForKey(dict_, "blendFuncSource");
        const Value& dst = valueForKey(dict_, "blendFuncDestination");
        // Only a wholly absent pair passes silently. With one key missing, the check below rejects
        // the pair and logs it.
        if (src.isNull() && dst.isNull())
            return;
        BlendFactor srcFactor;
        BlendFactor dstFactor;
        // Both factors are converted into locals first, so a bad pair leaves out untouched instead
        // of half changed.
        if (!toFactor(src, srcFactor) || !toFactor(dst, dstFactor)) {
            logError(kLogTag, "%s: '%s': blend %s/%s is not a known factor pair; using the default",
                     "ParticleEmitterConfig::fromDictionary", source_.c_str(),
                     src.asString().c_str(), dst.asString().c_str());
            return;
        }
        out = {srcFactor, dstFactor};
        // Textures hold premultiplied colour, so the usual straight-alpha blend
        // becomes its premultiplied equivalent.
        if (out == BlendFunc::straightAlpha())
            out = BlendFunc::premultiplied();
    }

  private:
    static bool toFactor(const Value& value, BlendFactor& out) {
        if (!value.isNumber() && !value.isString())
            return false;
        const std::int64_t n = value.asInt64();
        // The range is checked before the cast, so no other number becomes a BlendFactor: 0x0303
        // passes, while 2 and 0x0308 are refused.
        if (n != 0 && n != 1 && (n < 0x0300 || n > 0x0307))
            return false;
        out = static_cast<BlendFactor>(n);
        return true;
    }

    const ValueMap& dict_;
    const std::string& source_;
};

}  // namespace

ParticleEmitterConfig ParticleEmitterConfig::fromDictionary(const ValueMap& dict,
                                                            const std::string& source) {
    ParticleEmitterConfig c;
    const Reader r(dict, source);

    float maxParticles = 0;
    r.read("maxParticles", maxParticles);
    // The count is limited while still a float, because converting a float too large for unsigned
    // int is undefined behaviour.
    if (maxParticles > static_cast<float>(kMostParticles)) {
        logError(kLogTag,
                 "%s: '%s': maxParticles %g is more than the %u an emitter holds; using %u",
                 "ParticleEmitterConfig::fromDictionary", source.c_str(),
                 static_cast<double>(maxParticles), kMostParticles, kMostParticles);
        maxParticles = static_cast<float>(kMostParticles);
    }
    // The fraction is dropped, so 0.5 gives 0, as negative and absent counts do. ParticleSystem
    // refuses to initialise from a dictionary whose count comes out as 0.
    c.totalParticles = maxParticles > 0 ? static_cast<unsigned int>(maxParticles) : 0;
    r.read("duration", c.duration);
    if (const int mode = r.readChoice("emitterType", 2); mode >= 0)
        c.mode = static_cast<ParticleEmitterMode>(mode);
    if (const int type = r.readChoice("positionType", 3); type >= 0)
        c.positionType = static_cast<ParticlePositionType>(type);

    r.read("sourcePositionVariancex", c.posVar.x);
    r.read("sourcePositionVariancey", c.posVar.y);
    r.read("particleLifespan", c.life);
    r.read("particleLifespanVariance", c.lifeVar);
    r.read("angle", c.angle);
    r.read("angleVariance", c.angleVar);
    r.read("startParticleSize", c.startSize);
    r.read("startParticleSizeVariance", c.startSizeVar);
    r.read("finishParticleSize", c.endSize);
    r.read("finishParticleSizeVariance", c.endSizeVar);
    r.readColor("startColor", c.startColor);
    r.readColor("startColorVariance", c.startColorVar);
    r.readColor("finishColor", c.endColor);
    r.readColor("finishColorVariance", c.endColorVar);
    r.read("rotationStart", c.startSpin);
    r.read("rotationStartVariance", c.startSpinVar);
    r.read("rotationEnd", c.endSpin);
    r.read("rotationEndVariance", c.endSpinVar);

    r.read("gravityx", c.gravity.x);
    r.read("gravityy", c.gravity.y);
    r.read("speed", c.speed);
    r.read("speedVariance", c.speedVar);
    r.read("radialAcceleration", c.radialAccel);
    r.read("radialAccelVariance", c.radialAccelVar);
    r.read("tangentialAcceleration", c.tangentialAccel);
    r.read("tangentialAccelVariance", c.tangentialAccelVar);

    r.read("maxRadius", c.startRadius);
    r.read("maxRadiusVariance", c.startRadiusVar);
    r.read("minRadius", c.endRadius);
    r.read("minRadiusVariance", c.endRadiusVar);
    r.read("rotatePerSecond", c.rotatePerSecond);
    r.read("rotatePerSecondVariance", c.rotatePerSecondVar);

    r.readBlend(c.blendFunc);

    // Without a rate the emitter keeps itself just full.
    if (c.life > 0)
        c.emissionRate = static_cast<float>(c.totalParticles) / c.life;
    // An explicit rate replaces the derived one: 100 particles living 2 seconds give 50 per second
    // unless the key says otherwise. With no positive lifespan and no key the rate stays 0, and
    // ParticleSystem::update emits nothing.
    r.read("emissionRate", c.emissionRate);
    return c;
}

}  // namespace engine
