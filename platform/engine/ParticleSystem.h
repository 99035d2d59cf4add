#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/ParticleEmitterConfig.h"
#include "engine/Renderer.h"
#include "engine/Value.h"

namespace engine {

class Texture2D;

struct Particle {
    // The emitter's origin when the particle was born, in the space its position
    // type follows: the world (free), the emitter's parent (relative) or the
    // emitter itself (grouped, always zero).
    Point origin;
    Point pos;  // from the origin, in emitter units
    Color4F color;
    Color4F deltaColor{0, 0, 0, 0};
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;

    // Gravity mode.
    Point velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;

    // Radius mode: pos = centre - radius * (cos angle, sin angle).
    Point centre;
    float angle = 0;             // radians
    float radiansPerSecond = 0;  // counter-clockwise
    float radius = 0;
    float deltaRadius = 0;
};

// Emits and moves textured square particles, drawn in one batch. Emission runs
// while the system is on the stage; variance comes from the shared random48()
// generator, so a seeded run repeats exactly.
class ParticleSystem : public Node {
  public:
    // A particle file (docs/formats.md); null when it cannot be read.
    static ParticleSystem* create(const std::string& plistFile);
    // An emitter to set up in code: gravity mode, free, emitting forever at rate 0.
    static ParticleSystem* createWithTotalParticles(unsigned int count);

    ParticleSystem();
    ~ParticleSystem() override;

    bool initWithFile(const std::string& plistFile);
    // Textures named in the dictionary are taken relative to `folder`.
    bool initWithDictionary(const ValueMap& dict, const std::string& folder);
    bool initWithTotalParticles(unsigned int count);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;

    // Ends emission; live particles run out their lives.
    void stopSystem();
    // Starts emission afresh, without the live particles.
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particles_.size() >= config_.totalParticles; }
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Where the particle is drawn, in node space.
    Point getParticlePosition(std::size_t index) const;
    float getElapsed() const { return elapsed_; }

    // Removes the system from its parent once emission has ended and the last
    // particle has died.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(const BlendFunc& blend) { config_.blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return config_.blendFunc; }

    // Every parameter at once; extra live particles beyond the new total are dropped.
    void setConfig(const ParticleEmitterConfig& config);
    const ParticleEmitterConfig& getConfig() const { return config_; }

    void setTotalParticles(unsigned int count);
    unsigned int getTotalParticles() const { return config_.totalParticles; }
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setEmitterMode(ParticleEmitterMode mode) { config_.mode = mode; }
    ParticleEmitterMode getEmitterMode() const { return config_.mode; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setSourcePosition(const Point& position) { config_.sourcePosition = position; }
    const Point& getSourcePosition() const { return config_.sourcePosition; }
    void setPosVar(const Point& variance) { config_.posVar = variance; }
    const Point& getPosVar() const { return config_.posVar; }

    void setLife(float seconds) { config_.life = seconds; }
    float getLife() const { return config_.life; }
    void setLifeVar(float seconds) { config_.lifeVar = seconds; }
    float getLifeVar() const { return config_.lifeVar; }
    void setAngle(float degrees) { config_.angle = degrees; }
    float getAngle() const { return config_.angle; }
    void setAngleVar(float degrees) { config_.angleVar = degrees; }
    float getAngleVar() const { return config_.angleVar; }
    void setStartSize(float size) { config_.startSize = size; }
    float getStartSize() const { return config_.startSize; }
    void setStartSizeVar(float size) { config_.startSizeVar = size; }
    float getStartSizeVar() const { return config_.startSizeVar; }
    // kParticleStartSizeEqualToEndSize keeps each particle at its start size.
    void setEndSize(float size) { config_.endSize = size; }
    float getEndSize() const { return config_.endSize; }
    void setEndSizeVar(float size) { config_.endSizeVar = size; }
    float getEndSizeVar() const { return config_.endSizeVar; }
    void setStartColor(const Color4F& color) { config_.startColor = color; }
    const Color4F& getStartColor() const { return config_.startColor; }
    void setStartColorVar(const Color4F& color) { config_.startColorVar = color; }
    const Color4F& getStartColorVar() const { return config_.startColorVar; }
    void setEndColor(const Color4F& color) { config_.endColor = color; }
    const Color4F& getEndColor() const { return config_.endColor; }
    void setEndColorVar(const Color4F& color) { config_.endColorVar = color; }
    const Color4F& getEndColorVar() const { return config_.endColorVar; }
    void setStartSpin(float degrees) { config_.startSpin = degrees; }
    float getStartSpin() const { return config_.startSpin; }
    void setEndSpin(float degrees) { config_.endSpin = degrees; }
    float getEndSpin() const { return config_.endSpin; }

    void setGravity(const Point& gravity) { config_.gravity = gravity; }
    const Point& getGravity() const { return config_.gravity; }
    void setSpeed(float speed) { config_.speed = speed; }
    float getSpeed() const { return config_.speed; }
    void setSpeedVar(float speed) { config_.speedVar = speed; }
    float getSpeedVar() const { return config_.speedVar; }
    void setRadialAccel(float accel) { config_.radialAccel = accel; }
    float getRadialAccel() const { return config_.radialAccel; }
    void setTangentialAccel(float accel) { config_.tangentialAccel = accel; }
    float getTangentialAccel() const { return config_.tangentialAccel; }

    void setStartRadius(float radius) { config_.startRadius = radius; }
    float getStartRadius() const { return config_.startRadius; }
    // kParticleStartRadiusEqualToEndRadius keeps each particle at its start radius.
    void setEndRadius(float radius) { config_.endRadius = radius; }
    float getEndRadius() const { return config_.endRadius; }
    void setRotatePerSecond(float degrees) { config_.rotatePerSecond = degrees; }
    float getRotatePerSecond() const { return config_.rotatePerSecond; }

  private:
    bool initFromDictionary(const ValueMap& dict, const std::string& folder,
                            const std::string& source);
    void emitParticle();
    // Moves a particle by dt; false once it has died.
    bool advance(Particle& p, float dt) const;
    // Where a new particle's origin is, in the space of the position type.
    Point currentOrigin() const;
    // From the position type's space to node space.
    AffineTransform originToNode() const;

    ParticleEmitterConfig config_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;  // reused between frames
    Texture2D* texture_ = nullptr;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
