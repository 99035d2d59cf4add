#pragma once

#include "engine/InstantActions.h"

// One-shot actions that scenes put into action sequences.

// Takes the target out of its parent, with cleanup.
class ZyActionRemove : public engine::OneShotAction {
  public:
    static ZyActionRemove* create();
    bool init() { return true; }
    ZyActionRemove* clone() const override;

  protected:
    void apply(engine::Node* target) override;
};

// Shows the node given at creation, whatever node runs the action.
class ZyActionShow : public engine::OneShotAction {
  public:
    static ZyActionShow* create(engine::Node* node);
    bool init(engine::Node* node);
    ~ZyActionShow() override;
    ZyActionShow* clone() const override;

  protected:
    void apply(engine::Node* target) override;

  private:
    // Retained so the action never touches a node that is gone.
    engine::Node* node_ = nullptr;
};

// Hides the node given at creation, whatever node runs the action.
class ZyActionHide : public engine::OneShotAction {
  public:
    static ZyActionHide* create(engine::Node* node);
    bool init(engine::Node* node);
    ~ZyActionHide() override;
    ZyActionHide* clone() const override;

  protected:
    void apply(engine::Node* target) override;

  private:
    engine::Node* node_ = nullptr;
};

class ZyActionSetZOrder : public engine::OneShotAction {
  public:
    static ZyActionSetZOrder* create(int zOrder);
    bool init(int zOrder);
    ZyActionSetZOrder* clone() const override;

  protected:
    void apply(engine::Node* target) override;

  private:
    int zOrder_ = 0;
};

// Enables or disables the target's interactive part; other targets are left alone.
class ZyActionSetEnabled : public engine::OneShotAction {
  public:
    static ZyActionSetEnabled* create(bool enabled, bool recursive);
    bool init(bool enabled, bool recursive);
    ZyActionSetEnabled* clone() const override;

  protected:
    void apply(engine::Node* target) override;

  private:
    bool enabled_ = true;
    bool recursive_ = false;
};

// Sets the user tag of the target's interactive part.
class ZyActionSetUserTag : public engine::OneShotAction {
  public:
    static ZyActionSetUserTag* create(float tag);
    bool init(float tag);
    ZyActionSetUserTag* clone() const override;

  protected:
    void apply(engine::Node* target) override;

  private:
    float tag_ = -1.0f;
};

// Stops a playing sound effect by its id.
class ZyActionStopEffect : public engine::OneShotAction {
  public:
    static ZyActionStopEffect* create(unsigned int effectId);
    bool init(unsigned int effectId);
    ZyActionStopEffect* clone() const override;

  protected:
    void apply(engine::Node* target) override;

  private:
    unsigned int effectId_ = 0;
};
