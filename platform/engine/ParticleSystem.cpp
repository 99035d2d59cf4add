/*
 * Simulates and draws a cloud of short-lived textured squares. Initialisation stores a config,
 * clears the running state and, for a dictionary, finds a texture. While the node is entered, each
 * scheduled update emits new particles, advances the live ones and drops the dead; draw then turns
 * the survivors into one batch of quads. A particle stores the emitter's origin at birth apart
 * from its own offset, and currentOrigin and originToNode must agree on the space that origin is
 * in. Stopping ends emission only, so live particles play out their remaining time.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/Base64.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Inflate.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Random48.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Uniform in [-1, 1).
float randomMinus1To1() {
    return static_cast<float>(random48().nextDouble() * 2 - 1);
}

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

Color4F varied(const Color4F& base, const Color4F& variance) {
    // Each channel draws its own random number, so the hue can shift as well as the brightness.
    const float r = clamp01(base.r + variance.r * randomMinus1To1());
    const float g = clamp01(base.g + variance.g * randomMinus1To1());
    const float b = clamp01(base.b + variance.b * randomMinus1To1());
    const float a = clamp01(base.a + variance.a * randomMinus1To1());
    return {r, g, b, a};
}

std::uint8_t toByte(float unit) {
    // Clamping first keeps the result within 0 to 255. Halves round up: 0.5 gives 127.5, stored as
    // 128.
    return static_cast<std::uint8_t>(std::lround(clamp01(unit) * 255));
}

Color4B vertexColor(const Color4F& c, bool premultiply) {
    // Alpha is clamped before it scales the colour, since the simulation lets channels drift out
    // of range. For red 1 and alpha 0.5, premultiplying stores red 128 and alpha 128; without it
    // red stays 255.
    const float a = clamp01(c.a);
    const float k = premultiply ? a : 1.0f;
    return {toByte(c.r * k), toByte(c.g * k), toByte(c.b * k), toByte(a)};
}

std::string folderOf(const std::string& path) {
    // The slash is kept: "fx/fire.plist" gives "fx/", and a bare file name gives an empty folder.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string joined(const std::string& folder, const std::string& name) {
    // name must not be empty, because front() is undefined on an empty string; textureFromFile
    // returns before calling this with one. A name starting with a slash is used as it stands.
    if (folder.empty() || name.front() == '/')
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A texture file next to the particle file, else anywhere on the search paths.
// Null with `problem` set when a named file is missing or cannot be decoded.
Texture2D* textureFromFile(const std::string& name, const std::string& folder,
                           std::string& problem) {
    if (name.empty())
        return nullptr;
    const FileUtils& files = FileUtils::getInstance();
    // The first path that exists settles the search. If that file does not load, the second path
    // is not tried, and the caller turns to the embedded data.
    for (const std::string& path : {joined(folder, name), name}) {
        if (!files.isFileExist(path))
            continue;
        if (Texture2D* texture = TextureCache::getInstance().addImage(path))
            return texture;
        problem = "texture file '" + name + "' is damaged";
        return nullptr;
    }
    problem = "texture file '" + name + "' is missing";
    return nullptr;
}

// PNG or JPEG bytes in base64, optionally gzip- or zlib-compressed. Cached by
// content, so emitters sharing a picture share the texture. Null with
// `problem` set when the data cannot be turned into a picture.
Texture2D* textureFromData(const std::string& base64, std::string& problem) {
    // The prefix takes 9 characters and a 64-bit hash at most 16 hex digits, so the key with its
    // terminator fits.
    char key[40];
    std::snprintf(key, sizeof key, "embedded:%zx", std::hash<std::string>()(base64));
    TextureCache& cache = TextureCache::getInstance();
    // Looking up the key before decoding spares repeated emitters the base64, inflate and image
    // work.
    if (Texture2D* cached = cache.textureForKey(key))
        return cached;
    std::vector<std::uint8_t> bytes;
    if (!base64Decode(base64, bytes) || bytes.empty()) {
        problem = "embedded texture is damaged (textureImageData is not base64)";
        return nullptr;
    }
    // Bytes already recognised as a picture skip inflation; only unrecognised ones are tried as
    // compressed data.
    if (Image::detectFormat(bytes.data(), bytes.size()) == ImageFormat::Unknown) {
        std::vector<std::uint8_t> inflated;
        if (!inflateBytes(bytes.data(), bytes.size(), inflated)) {
            problem =
                "embedded texture is damaged (neither a picture nor gzip or zlib data that "
                "inflates)";
            return nullptr;
        }
        bytes.swap(inflated);
    }
    Image* image = Image::create();
    if (!image || !image->initWithImageData(bytes.data(), bytes.size())) {
        problem = "embedded texture is damaged (not a PNG or JPEG picture that decodes)";
        return nullptr;
    }
    return cache.addImage(image, key);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    // The new object is autoreleased on success, so a caller that keeps it must retain it or add
    // it to a parent. On failure it is deleted at once and null is returned.
    auto* system = new ParticleSystem();
    if (system->initWithFile(plistFile))
        return static_cast<ParticleSystem*>(system->autorelease());
    delete system;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned int count) {
    auto* system = new ParticleSystem();
    if (system->initWithTotalParticles(count))
        return static_cast<ParticleSystem*>(system->autorelease());
    delete system;
    return nullptr;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    safeRelease(texture_);
}

bool ParticleSystem::initWithTotalParticles(unsigned int count) {
    // Apart from the count, the defaults stand. Their emission rate is 0, so nothing appears until
    // a config with a positive rate is set.
    ParticleEmitterConfig config;
    config.totalParticles = count;
    setConfig(config);
    resetSystem();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    const ValueMap dict = readPropertyListFile(plistFile);
    if (dict.empty())
        return false;
    // The folder comes from the resolved path, so the texture is looked for beside the file that
    // was found, not relative to the name passed in.
    const std::string folder = folderOf(FileUtils::getInstance().fullPathForFilename(plistFile));
    return initFromDictionary(dict, folder, plistFile);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& folder) {
    return initFromDictionary(dict, folder, folder.empty() ? "particle dictionary" : folder);
}

bool ParticleSystem::initFromDictionary(const ValueMap& dict, const std::string& folder,
                                        const std::string& source) {
    const ParticleEmitterConfig config = ParticleEmitterConfig::fromDictionary(dict, source);
    if (config.totalParticles == 0) {
        logError(kLogTag, "%s: '%s': maxParticles must be at least 1",
                 "ParticleSystem::initWithDictionary", source.c_str());
        return false;
    }
    // The config is in place before the texture is sought, and a missing texture is not a failure:
    // the system still initialises and draws untextured.
    setConfig(config);
    resetSystem();

    const std::string fileName = valueForKey(dict, "textureFileName").asString();
    const std::string data = valueForKey(dict, "textureImageData").asString();
    std::string fileProblem;
    std::string dataProblem;
    Texture2D* texture = textureFromFile(fileName, folder, fileProblem);
    // Embedded data is only a fallback. When it works, a problem with the named file goes
    // unlogged, because the report below needs both sources to have failed.
    if (!texture && !data.empty())
        texture = textureFromData(data, dataProblem);
    if (!texture) {
        std::string problem = fileProblem;
        // Two failures are joined into one sentence, as in "texture file 'a.png' is missing and
        // its embedded texture is damaged".
        if (!dataProblem.empty())
            problem += (problem.empty() ? "" : " and its ") + dataProblem;
        if (problem.empty())
            problem = "no textureFileName or textureImageData";
        logError(kLogTag, "%s: '%s': %s; drawing plain squares",
                 "ParticleSystem::initWithDictionary", source.c_str(), problem.c_str());
    }
    setTexture(texture);
    return true;
}

void ParticleSystem::setConfig(const ParticleEmitterConfig& config) {
    config_ = config;
    // Called for its trimming: particles beyond the new count are dropped, while the others live
    // on under the new config. Use resetSystem to start afresh.
    setTotalParticles(config.totalParticles);
}

void ParticleSystem::setTotalParticles(unsigned int count) {
    config_.totalParticles = count;
    if (particles_.size() > count)
        particles_.resize(count);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // The reference held here is the one the destructor releases. Null is accepted and means plain
    // squares.
    assignRetained(texture_, texture);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    // Undoes onEnter in reverse order. Particles and timers are kept, so entering again resumes
    // where the effect left off.
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

Point ParticleSystem::currentOrigin() const {
    // Gives the emitter's lower-left corner in world space, in the parent's space, or as zero when
    // particles ride with the emitter. Each case needs its inverse in originToNode.
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return convertToWorldSpace(Point());
        case ParticlePositionType::Relative:
            return nodeToParentTransform().apply(Point());
        case ParticlePositionType::Grouped:
            break;
    }
    return Point();
}

AffineTransform ParticleSystem::originToNode() const {
    // Brings a stored origin back into node space as the node stands now. For an unrotated,
    // unscaled Free emitter, a particle born at world (100, 50) maps to (-30, 0) once the emitter
    // has moved 30 to the right, so it stays put on screen.
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return worldToNodeTransform();
        case ParticlePositionType::Relative:
            return parentToNodeTransform();
        case ParticlePositionType::Grouped:
            break;
    }
    return AffineTransform::identity();
}

Point ParticleSystem::getParticlePosition(std::size_t index) const {
    // An index past the live particles throws std::out_of_range. Indices are not stable between
    // updates, because update moves the last particle into a freed slot.
    const Particle& p = particles_.at(index);
    return originToNode().apply(p.origin) + p.pos;
}

void ParticleSystem::emitParticle() {
    const ParticleEmitterConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * randomMinus1To1());
    // Rates of change are per second of the particle's life; one that dies at
    // birth never changes.
    const float perLife = p.timeToLive > 0 ? 1 / p.timeToLive : 0;

    p.origin = currentOrigin();
    const Point offset =
        c.sourcePosition + Point(c.posVar.x * randomMinus1To1(), c.posVar.y * randomMinus1To1());
    p.pos = offset;

    p.color = varied(c.startColor, c.startColorVar);
    const Color4F end = varied(c.endColor, c.endColorVar);
    // The delta is the whole change divided by the lifetime, so the end value is reached at death.
    // From 0.2 to 0.8 over 2 seconds is 0.3 per second.
    p.deltaColor = {(end.r - p.color.r) * perLife, (end.g - p.color.g) * perLife,
                    (end.b - p.color.b) * perLife, (end.a - p.color.a) * perLife};

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * randomMinus1To1());
    // The sentinel is compared exactly, so an end size of -1 means the size is left without a
    // change rate rather than shrinking towards -1.
    if (c.endSize != kParticleStartSizeEqualToEndSize) {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - p.size) * perLife;
    }

    p.rotation = c.startSpin + c.startSpinVar * randomMinus1To1();
    const float endSpin = c.endSpin + c.endSpinVar * randomMinus1To1();
    p.deltaRotation = (endSpin - p.rotation) * perLife;

    const float angle = degreesToRadians(c.angle + c.angleVar * randomMinus1To1());
    const Point direction(std::cos(angle), std::sin(angle));
    if (c.mode == ParticleEmitterMode::Gravity) {
        p.velocity = direction * (c.speed + c.speedVar * randomMinus1To1());
        p.radialAccel = c.radialAccel + c.radialAccelVar * randomMinus1To1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * randomMinus1To1();
    } else {
        // The centre is the varied start offset, not the emitter's origin, so each particle
        // circles its own point.
        p.centre = offset;
        p.radius = c.startRadius + c.startRadiusVar * randomMinus1To1();
        if (c.endRadius != kParticleStartRadiusEqualToEndRadius) {
            const float endRadius = c.endRadius + c.endRadiusVar * randomMinus1To1();
            p.deltaRadius = (endRadius - p.radius) * perLife;
        }
        p.angle = angle;
        p.radiansPerSecond =
            degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVar * randomMinus1To1());
        // Uses the same formula as advance, so the first step does not jump. With centre (0, 0),
        // angle 0 and radius 50 the particle starts at (-50, 0).
        p.pos = p.centre - direction * p.radius;
    }
    particles_.push_back(p);
}

bool ParticleSystem::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    // False tells update to discard the particle, so its other fields need no last step.
    if (p.timeToLive <= 0)
        return false;
    if (config_.mode == ParticleEmitterMode::Gravity) {
        Point radial;
        // Distance is measured from the origin stored at birth, because pos is an offset from it.
        // A particle exactly there has no outward direction, and the check avoids dividing by
        // zero.
        const float distance = p.pos.length();
        if (distance > 0)
            radial = p.pos / distance;
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Point tangential(-radial.y, radial.x);
        const Point accel =
            radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        // Velocity changes before position, so acceleration counts within the same step. From
        // rest, 10 units per second squared over 0.1 seconds gives speed 1 and a move of 0.1.
        p.velocity += accel * dt;
        p.pos += p.velocity * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = p.centre - Point(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    return true;
}

void ParticleSystem::update(float dt) {
    if (active_ && config_.emissionRate > 0) {
        const float interval = 1 / config_.emissionRate;
        // Time does not build up while the system is full, so a freed slot is not followed by a
        // burst of overdue particles.
        if (!isFull())
            emitCounter_ += dt;
        // The remainder carries over to the next frame. At 50 per second the interval is 0.02, so
        // a 0.05 second frame starting from zero emits two particles and keeps about 0.01.
        while (!isFull() && emitCounter_ > interval) {
            emitParticle();
            emitCounter_ -= interval;
        }
    }
    if (active_) {
        elapsed_ += dt;
        // A negative duration never ends. The check follows emission, so the frame that passes the
        // limit still emits its share.
        if (config_.duration >= 0 && elapsed_ > config_.duration)
            stopSystem();
    }

    // Particles emitted this frame are advanced too. A dead one is overwritten by the last, and i
    // stays put so that the moved particle also gets its step; this makes removal cheap but does
    // not keep birth order.
    for (std::size_t i = 0; i < particles_.size();) {
        if (advance(particles_[i], dt)) {
            ++i;
        } else {
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }

    if (!active_ && particles_.empty() && autoRemoveOnFinish_) {
        // Removal from the parent releases this node and may destroy it, so this must stay the
        // last thing update does.
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer) {
    if (particles_.empty())
        return;
    const AffineTransform toNode = originToNode();
    // With a blend that multiplies by source alpha itself, colours stay straight.
    const bool premultiply = config_.blendFunc.src == BlendFactor::One;
    // Every quad is rewritten below, so nothing left from an earlier frame is drawn.
    quads_.resize(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        // Only the origin goes through the transform; pos is added afterwards as an offset along
        // the node's own axes.
        const Point centre = toNode.apply(p.origin) + p.pos;
        const float half = p.size / 2;
        // Spins are clockwise, like node rotations.
        const float radians = -degreesToRadians(p.rotation);
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        const auto corner = [&](float x, float y) {
            // Rotates the corner about the particle's centre. A rotation of 90 makes cs 0 and sn
            // -1, so the corner at (half, half) lands at (half, -half), a clockwise turn.
            return Point(centre.x + x * cs - y * sn, centre.y + x * sn + y * cs);
        };
        const Color4B color = vertexColor(p.color, premultiply);
        Quad& q = quads_[i];
        // The vertical texture coordinate is 1 at the bottom corners and 0 at the top ones.
        q.bottomLeft = {corner(-half, -half), color, 0, 1};
        q.bottomRight = {corner(half, -half), color, 1, 1};
        q.topLeft = {corner(-half, half), color, 0, 0};
        q.topRight = {corner(half, half), color, 1, 0};
    }
    renderer.drawQuads(texture_, quads_.data(), quads_.size(), config_.blendFunc);
}

}  // namespace engine
