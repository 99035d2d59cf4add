#include "particles/ParticleDefinitions.h"

#include "particles/ParticleTextures.h"

namespace content::particles {

namespace {

using engine::Color4F;
using engine::ParticleEmitterConfig;
using engine::Point;

constexpr float kForever = engine::kParticleDurationInfinity;

// Flakes drift down over the whole width from an emitter at the top centre.
ParticleEmitterConfig snowfall(float speed, float size, float rate) {
    ParticleEmitterConfig c;
    c.duration = kForever;
    c.emissionRate = rate;
    c.life = 12;
    c.lifeVar = 2;
    c.totalParticles = static_cast<unsigned int>(rate * (c.life + c.lifeVar)) + 10;
    c.angle = 270;
    c.angleVar = 12;
    c.speed = speed;
    c.speedVar = speed * 0.35f;
    c.gravity = Point(4, -6);  // a light breeze
    c.posVar = Point(720, 10);
    c.startSize = size;
    c.startSizeVar = size * 0.4f;
    c.startColor = Color4F(1, 1, 1, 0.95f);
    c.startColorVar = Color4F(0, 0, 0, 0.05f);
    c.endColor = Color4F(1, 1, 1, 0.6f);
    c.startSpinVar = 180;
    c.endSpin = 120;
    c.endSpinVar = 180;
    return c;
}

// A fountain of coloured stars that rises from the bottom edge and falls back.
ParticleEmitterConfig fireworks() {
    ParticleEmitterConfig c;
    c.duration = 1.2f;
    c.emissionRate = 160;
    c.totalParticles = 240;
    c.life = 2.2f;
    c.lifeVar = 0.5f;
    c.angle = 90;
    c.angleVar = 40;
    c.speed = 700;
    c.speedVar = 150;
    c.gravity = Point(0, -420);
    c.posVar = Point(40, 0);
    c.startSize = 36;
    c.startSizeVar = 12;
    c.endSize = 18;
    c.endSizeVar = 6;
    // Strong hues from red through gold to blue; the scenes behind are bright.
    c.startColor = Color4F(0.75f, 0.5f, 0.5f, 1);
    c.startColorVar = Color4F(0.25f, 0.5f, 0.5f, 0);
    c.endColor = Color4F(1, 0.9f, 0.6f, 0.2f);
    c.endColorVar = Color4F(0, 0.1f, 0.4f, 0);
    c.startSpinVar = 180;
    c.endSpin = 360;
    c.endSpinVar = 180;
    return c;
}

// A short twinkling burst in every direction around a point.
ParticleEmitterConfig magic() {
    ParticleEmitterConfig c;
    c.duration = 0.5f;
    c.emissionRate = 200;
    c.totalParticles = 120;
    c.life = 1;
    c.lifeVar = 0.3f;
    c.angleVar = 180;
    c.speed = 180;
    c.speedVar = 80;
    c.gravity = Point(0, -60);
    c.radialAccel = -60;  // the sparkles slow and gather a little
    c.posVar = Point(20, 20);
    c.startSize = 34;
    c.startSizeVar = 12;
    c.endSize = 8;
    c.endSizeVar = 4;
    c.startColor = Color4F(1, 0.75f, 0.45f, 1);
    c.startColorVar = Color4F(0, 0.25f, 0.55f, 0);
    c.endColor = Color4F(1, 1, 0.8f, 0);
    c.startSpinVar = 180;
    c.endSpin = 270;
    c.endSpinVar = 90;
    return c;
}

// Warm crumbs hopping out of a mouth and dropping.
ParticleEmitterConfig eat() {
    ParticleEmitterConfig c;
    c.duration = 0.3f;
    c.emissionRate = 100;
    c.totalParticles = 40;
    c.life = 0.8f;
    c.lifeVar = 0.2f;
    c.angle = 90;
    c.angleVar = 70;
    c.speed = 200;
    c.speedVar = 60;
    c.gravity = Point(0, -500);
    c.posVar = Point(10, 6);
    c.startSize = 26;
    c.startSizeVar = 8;
    c.endSize = 12;
    c.endSizeVar = 4;
    c.startColor = Color4F(1, 0.8f, 0.35f, 1);
    c.startColorVar = Color4F(0, 0.15f, 0.2f, 0);
    c.endColor = Color4F(1, 0.6f, 0.25f, 0);
    return c;
}

// A popped bubble: a ring of droplets flying apart.
ParticleEmitterConfig bubblePop() {
    ParticleEmitterConfig c;
    c.duration = 0.1f;
    c.emissionRate = 300;
    c.totalParticles = 40;
    c.life = 0.5f;
    c.lifeVar = 0.15f;
    c.angleVar = 180;
    c.speed = 220;
    c.speedVar = 60;
    c.gravity = Point(0, -200);
    c.posVar = Point(8, 8);
    c.startSize = 36;
    c.startSizeVar = 12;
    c.endSize = 14;
    c.endSizeVar = 4;
    c.startColor = Color4F(0.85f, 0.95f, 1, 0.95f);
    c.startColorVar = Color4F(0.1f, 0.05f, 0, 0.05f);
    c.endColor = Color4F(0.9f, 0.97f, 1, 0);
    return c;
}

// Blossoms trickling from the wand's tip while it moves.
ParticleEmitterConfig wandSparkle() {
    ParticleEmitterConfig c;
    c.duration = kForever;
    c.emissionRate = 40;
    c.totalParticles = 70;
    c.life = 1.2f;
    c.lifeVar = 0.4f;
    c.angle = 270;
    c.angleVar = 60;
    c.speed = 40;
    c.speedVar = 20;
    c.gravity = Point(0, -60);
    c.posVar = Point(12, 12);
    c.startSize = 26;
    c.startSizeVar = 8;
    c.endSize = 10;
    c.endSizeVar = 4;
    c.startColor = Color4F(1, 0.75f, 0.85f, 1);
    c.startColorVar = Color4F(0, 0.25f, 0.15f, 0);
    c.endColor = Color4F(1, 0.95f, 0.8f, 0);
    c.startSpinVar = 180;
    c.endSpin = 360;
    c.endSpinVar = 180;
    return c;
}

// Water drops in a falling stream; the caller picks where it points.
ParticleEmitterConfig waterStream(float angle, float speed, float rate) {
    ParticleEmitterConfig c;
    c.duration = kForever;
    c.emissionRate = rate;
    c.life = 1;
    c.lifeVar = 0.2f;
    c.totalParticles = static_cast<unsigned int>(rate * (c.life + c.lifeVar)) + 10;
    c.angle = angle;
    c.speed = speed;
    c.speedVar = speed * 0.1f;
    c.posVar = Point(4, 4);
    c.startSize = 16;
    c.startSizeVar = 5;
    c.endSize = 22;
    c.endSizeVar = 6;
    c.startColor = Color4F(0.55f, 0.8f, 1, 0.95f);
    c.startColorVar = Color4F(0.1f, 0.1f, 0, 0.05f);
    c.endColor = Color4F(0.75f, 0.92f, 1, 0.25f);
    return c;
}

// The hose: a jet to the left that arcs down.
ParticleEmitterConfig hoseJet() {
    ParticleEmitterConfig c = waterStream(165, 420, 90);
    c.angleVar = 5;
    c.gravity = Point(0, -700);
    c.life = 0.9f;
    c.lifeVar = 0.15f;
    return c;
}

// The sprinkler: a wide shower falling down and to the left of the nozzle.
ParticleEmitterConfig sprinkler() {
    ParticleEmitterConfig c = waterStream(200, 200, 80);
    c.angleVar = 12;
    c.speedVar = 40;
    c.gravity = Point(0, -600);
    c.startSize = 18;
    c.startSizeVar = 5;
    c.endSize = 14;
    c.endSizeVar = 4;
    c.startColor = Color4F(0.45f, 0.72f, 1, 1);
    return c;
}

// Warm puffs blown down and to the left, widening as they go: along the bath's hot-air
// zone, which leaves the dryer turned 30 degrees below the horizontal.
ParticleEmitterConfig dryer() {
    ParticleEmitterConfig c;
    c.duration = kForever;
    c.emissionRate = 45;
    c.totalParticles = 50;
    c.life = 0.7f;
    c.lifeVar = 0.2f;
    c.angle = 210;
    c.angleVar = 14;
    c.speed = 170;
    c.speedVar = 40;
    c.posVar = Point(4, 8);
    c.startSize = 20;
    c.startSizeVar = 6;
    c.endSize = 54;
    c.endSizeVar = 10;
    c.startColor = Color4F(1, 0.93f, 0.8f, 0.55f);
    c.startColorVar = Color4F(0, 0.05f, 0.1f, 0.1f);
    c.endColor = Color4F(1, 0.85f, 0.7f, 0);
    return c;
}

}  // namespace

std::vector<ParticleDefinition> sharedParticleDefinitions() {
    return {
        {"particles/snow1.plist", ParticleTexture::Snowflake, snowfall(50, 18, 14)},
        {"particles/snow.plist", ParticleTexture::Snowflake, snowfall(80, 24, 20)},
        {"particles/fireworks.plist", ParticleTexture::Star, fireworks()},
        {"particles/magic.plist", ParticleTexture::Star, magic()},
        {"particles/eat.plist", ParticleTexture::SoftDot, eat()},
        {"particles/balloon.plist", ParticleTexture::Bubble, bubblePop()},
        {"particles/flower.plist", ParticleTexture::Petal, wandSparkle()},
        {"particles/watershot.plist", ParticleTexture::WaterDrop, hoseJet()},
        {"particles/shower1.plist", ParticleTexture::WaterDrop, sprinkler()},
        {"particles/dryer.plist", ParticleTexture::SoftDot, dryer()},
    };
}

std::string textureFileName(ParticleTexture texture) {
    switch (texture) {
        case ParticleTexture::SoftDot:
            return "softdot.png";
        case ParticleTexture::Snowflake:
            return "snowflake.png";
        case ParticleTexture::Star:
            return "star.png";
        case ParticleTexture::Petal:
            return "petal.png";
        case ParticleTexture::WaterDrop:
            return "waterdrop.png";
        case ParticleTexture::Bubble:
            return "bubble.png";
    }
    return "softdot.png";
}

formats::Picture texturePicture(ParticleTexture texture) {
    switch (texture) {
        case ParticleTexture::SoftDot:
            return softDotTexture();
        case ParticleTexture::Snowflake:
            return snowflakeTexture();
        case ParticleTexture::Star:
            return starTexture();
        case ParticleTexture::Petal:
            return petalTexture();
        case ParticleTexture::WaterDrop:
            return waterDropTexture();
        case ParticleTexture::Bubble:
            return bubbleTexture();
    }
    return softDotTexture();
}

}  // namespace content::particles
