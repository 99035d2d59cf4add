#pragma once

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Scene;
}  // namespace engine

class Model;
class ZyButton;
class ZySkeletonAnimation;
class ZySprite;

// The candy jars in Santa's house: a candy lies under one of the jars, the jars lift to
// show where, close and swap places seven times, and the child taps the jar that hides it.
// A right guess feeds the candy to the pet and adds a jar, up to five; a wrong one shows
// the candy and shuffles again. There is no end; the child leaves for the street.
class P005 : public PBase {
  public:
    static constexpr int kPageCandyJars = 1010;
    static constexpr int kFirstJars = 3;
    static constexpr int kMaxJars = 5;
    static constexpr int kSwapCount = 7;
    static constexpr int kJarZOrder = 20;

    static engine::Scene* scene();
    static P005* create();

    bool init() override;
    int getPageNumber() override { return kPageCandyJars; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    void onBackClick() override;

    // The jar a swap takes along with jar first + 1, from two draws modulo the jar count:
    // never the same jar.
    static int swapPartner(int first, int second, int jarCount);

    // --- set-up ---
    void initlayer();
    void initParticle();
    void initPetSkeleton();
    void initPetModel();
    void initPetFriendModel();
    void updateBone(float dt);

    // --- a turn ---
    void RAND_CandyPonint();
    void candyPoint();
    void memoryCandy(float dt);
    void stopMemoryCandy(float dt);
    void memoryEnd(engine::Node* jar);
    void stopMemoryEnd(engine::Node* jar);
    void beganUpdatejarPoint(float dt);
    void updatejarPoint(float dt);
    void spriteSwopPoint(ZyButton* a, ZyButton* b);
    void jarOnClick(engine::Node* jar, void* data);
    void guessLogic();
    void guessWrongLogic();
    void showCandy();
    void hideCandy();
    void eatCandy(float dt);
    void finishAction(engine::Node* node);
    void eatSkeletonEnd(float dt);
    void nextJar();
    // False, with a log line, when the layout has no such jar.
    bool addNewJar(int n);
    void playParticle(const engine::Point& point);

    // --- reactions ---
    void aniIdle();
    void aniWow();
    void aniHappy();
    void aniSad();
    void aniEat();
    void LoopPalyAni(float dt);
    void reLoopPlayAni(float dt);
    void sadSkeletonEnd(float dt);
    void petSayWrong(float dt);

    // --- what tests look at ---
    int getJarCount() const { return jarCount; }
    int getCandyJar() const { return candyJar; }
    bool isInputBlocked() const { return inputBlocked; }
    bool isLeaving() const { return leaving; }
    int getPetTag() const { return petTag; }
    Model* getPet() const { return pet; }
    ZyButton* jar(int n) const;
    ZySprite* getCandy() const { return candy; }
    const engine::Point& getTargetPoint() const { return targetPoint; }

  private:
    void prepareJar(ZyButton* jar, int n);
    void setLidVisible(engine::Node* jar, bool visible);
    void petVoice(const char* key);
    void leave();

    int jarCount = kFirstJars;
    int jarCounter = kFirstJars;
    int candyJar = 1;
    bool inputBlocked = true;
    int shuffleCalls = 0;
    int petTag = 1;
    bool leaving = false;
    Model* pet = nullptr;
    ZySkeletonAnimation* santa = nullptr;
    ZySprite* candy = nullptr;
    engine::ParticleSystem* magicParticle = nullptr;
    engine::Point targetPoint;
};
