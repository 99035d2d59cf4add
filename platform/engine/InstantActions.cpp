/*
 * Implements actions that take effect at once rather than over time. OneShotAction holds the
 * control flow: startWithTarget() arms the action, the first update() after it calls apply(), and
 * later updates do nothing. The actions themselves keep their settings, put their effect into
 * apply() and build copies from those settings in clone(). The callback actions also carry an
 * owner, which a clone shares with its source.
 */
#include "engine/InstantActions.h"

#include <utility>

#include "engine/Flippable.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

void OneShotAction::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    // Re-arms the action, so the same object can be started again after it has fired.
    applied_ = false;
}

// The time argument is ignored; the first call with a target fires the effect, whatever the
// progress.
void OneShotAction::update(float) {
    if (applied_ || !target_)
        return;
    // Set before apply(), so that an effect which leads back into update() does not fire twice,
    // and because the members may be gone afterwards.
    applied_ = true;
    // Last statement: the effect may end this action's life and the target's.
    apply(target_);
}

Place* Place::create(const Point& position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(const Point& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const {
    return create(position_);
}

void Place::apply(Node* target) {
    target->setPosition(position_);
}

Show* Show::create() {
    return createAutoreleased<Show>();
}

Show* Show::clone() const {
    return create();
}

// Show and Hide reverse into each other. Neither remembers the earlier visibility, so reversing
// Show hides a node that was visible before it ran.
FiniteTimeAction* Show::reverse() const {
    return Hide::create();
}

void Show::apply(Node* target) {
    target->setVisible(true);
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

Hide* Hide::clone() const {
    return create();
}

FiniteTimeAction* Hide::reverse() const {
    return Show::create();
}

void Hide::apply(Node* target) {
    target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return createAutoreleased<ToggleVisibility>();
}

ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}

// Depends on the state at the moment it fires, so running it twice restores the original
// visibility.
void ToggleVisibility::apply(Node* target) {
    target->setVisible(!target->isVisible());
}

FlipX* FlipX::create(bool flip) {
    return createAutoreleased<FlipX>(flip);
}

bool FlipX::init(bool flip) {
    flip_ = flip;
    return true;
}

FlipX* FlipX::clone() const {
    return create(flip_);
}

// Sets the opposite value rather than restoring the earlier one: the reverse of a flip to true
// leaves the target unflipped, even if it was flipped before.
FlipX* FlipX::reverse() const {
    return create(!flip_);
}

void FlipX::apply(Node* target) {
    // A target that is not Flippable is left alone, without a log entry.
    if (auto* flippable = dynamic_cast<Flippable*>(target))
        flippable->setFlipX(flip_);
}

FlipY* FlipY::create(bool flip) {
    return createAutoreleased<FlipY>(flip);
}

bool FlipY::init(bool flip) {
    flip_ = flip;
    return true;
}

FlipY* FlipY::clone() const {
    return create(flip_);
}

FlipY* FlipY::reverse() const {
    return create(!flip_);
}

void FlipY::apply(Node* target) {
    if (auto* flippable = dynamic_cast<Flippable*>(target))
        flippable->setFlipY(flip_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}

// Removal may drop the last reference to the target, and this action can go with it, so nothing
// may follow this call.
void RemoveSelf::apply(Node* target) {
    target->removeFromParent(cleanup_);
}

CallbackAction::~CallbackAction() {
    safeRelease(owner_);
}

// Swaps the held reference, and the destructor gives the last one back, so the owner stays alive
// as long as the action does.
void CallbackAction::setOwner(Ref* owner) {
    assignRetained(owner_, owner);
}

namespace {

// A callback that cannot be called is kept as one that does nothing.
template <typename Function>
Function checked(Function function, const char* action) {
    // Only logs; the empty function is passed on, which is why the apply() methods test function_
    // before calling it.
    if (!function)
        logError(kLogTag, "%s: created without a callback, it will do nothing", action);
    return function;
}

template <typename Function, typename Signature>
Function fromHandler(const Handler<Signature>& handler, const char* action) {
    // An unset handler becomes a default-constructed Function instead of being wrapped, so
    // checked() can recognise it as missing.
    return checked(handler ? Function(handler) : Function(), action);
}

}  // namespace

CallFunc* CallFunc::create(const Handler<void()>& handler) {
    // The null is the owner: an action made through create() starts without one.
    return createAutoreleased<CallFunc>(fromHandler<Function>(handler, "CallFunc"), nullptr);
}

CallFunc* CallFunc::create(Function function) {
    return createAutoreleased<CallFunc>(checked(std::move(function), "CallFunc"), nullptr);
}

bool CallFunc::init(Function function, Ref* owner) {
    function_ = std::move(function);
    setOwner(owner);
    return true;
}

CallFunc* CallFunc::clone() const {
    // Copies the function, so that init() moves from the copy and this action keeps its own
    // callback. The owner is retained once more for the clone.
    return createAutoreleased<CallFunc>(Function(function_), owner_);
}

void CallFunc::apply(Node*) {
    if (function_)
        function_();
}

CallFuncN* CallFuncN::create(const Handler<void(Node*)>& handler) {
    return createAutoreleased<CallFuncN>(fromHandler<Function>(handler, "CallFuncN"), nullptr);
}

CallFuncN* CallFuncN::create(Function function) {
    return createAutoreleased<CallFuncN>(checked(std::move(function), "CallFuncN"), nullptr);
}

bool CallFuncN::init(Function function, Ref* owner) {
    function_ = std::move(function);
    setOwner(owner);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return createAutoreleased<CallFuncN>(Function(function_), owner_);
}

void CallFuncN::apply(Node* target) {
    if (function_)
        function_(target);
}

CallFuncND* CallFuncND::create(const Handler<void(Node*, void*)>& handler, void* data) {
    return createAutoreleased<CallFuncND>(fromHandler<Function>(handler, "CallFuncND"), data,
                                          nullptr);
}

CallFuncND* CallFuncND::create(Function function, void* data) {
    return createAutoreleased<CallFuncND>(checked(std::move(function), "CallFuncND"), data,
                                          nullptr);
}

bool CallFuncND::init(Function function, void* data, Ref* owner) {
    function_ = std::move(function);
    data_ = data;
    setOwner(owner);
    return true;
}

CallFuncND* CallFuncND::clone() const {
    // Only the pointer in data_ is copied, so the clone and this action pass the same data to
    // their callbacks, and it has to stay valid for both.
    return createAutoreleased<CallFuncND>(Function(function_), data_, owner_);
}

void CallFuncND::apply(Node* target) {
    if (function_)
        function_(target, data_);
}

}  // namespace engine
