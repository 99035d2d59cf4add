/*
 * Builds a modal sum question out of plain engine nodes and reports its outcome through
 * settleGate. DialogGate draws the two numbers and hands the dialog to the overlay, which passes
 * it touches and removes it once isDone is true. Touches on the drawn keys and text from the
 * keyboard meet in type, so both ways of answering share one typed string and one check. Each way
 * out ends in settle, and done_ keeps a second outcome from being reported after the first.
 */
#include "GateDialog.h"

#include <memory>
#include <random>

#include "HostOverlay.h"
#include "engine/Director.h"
#include "engine/FontNames.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

namespace desktop {

namespace {

constexpr float kPanelWidth = 760;
constexpr float kPanelHeight = 520;
constexpr float kKeySize = 96;
constexpr float kKeyGap = 18;
// A cap on how many digits are waited for; the sums of randomQuestion, 14 to 28, fill it exactly.
constexpr std::size_t kMostDigits = 2;

const engine::Color4B kInk{43, 33, 64, 255};

engine::LayerColor* box(const engine::Color4B& colour, float width, float height, float x,
                        float y) {
    engine::LayerColor* layer = engine::LayerColor::create(colour, width, height);
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setPosition(x, y);
    return layer;
}

engine::Label* text(const std::string& words, float size, float x, float y) {
    engine::Label* label = engine::Label::create(words, engine::defaultFontFile(), size);
    label->setColor(engine::Color3B{kInk.r, kInk.g, kInk.b});
    label->setPosition(x, y);
    return label;
}

// A square key with its caption centred, bottom-left at (x, y).
engine::LayerColor* key(const std::string& caption, const engine::Color4B& colour, float x,
                        float y) {
    engine::LayerColor* face = box(colour, kKeySize, kKeySize, x, y);
    engine::LayerColor* rim = box(kInk, kKeySize, 6, 0, 0);
    face->addChild(rim);
    face->addChild(text(caption, 52, kKeySize / 2, kKeySize / 2 + 3));
    return face;
}

}  // namespace

std::pair<int, int> GateDialog::randomQuestion() {
    std::random_device seed;
    std::mt19937 random(seed());
    // Drawn in braces, the two numbers are taken from the generator in order, left to right. The
    // smallest sum is 11 + 3 = 14 and the largest 19 + 9 = 28, so the answer has two digits.
    return {std::uniform_int_distribution<int>(11, 19)(random),
            std::uniform_int_distribution<int>(3, 9)(random)};
}

std::string GateDialog::numberInWords(int number) {
    static const char* const kWords[] = {"zero",    "one",     "two",       "three",    "four",
                                         "five",    "six",     "seven",     "eight",    "nine",
                                         "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                         "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // The table ends at nineteen, and a number outside it is written in digits, so 20 would give
    // "20" and no longer need to be read as a word.
    if (number >= 0 && number < 20)
        return kWords[number];
    return std::to_string(number);
}

// The sum is kept as text, since the answer is typed and compared as text: 14 and 7 give "21".
GateDialog::GateDialog(GateRequest request, std::function<void()> leave, int first, int second)
    : request_(request), leave_(std::move(leave)), expected_(std::to_string(first + second)) {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const float left = origin.x + (visible.width - kPanelWidth) / 2;
    const float bottom = origin.y + (visible.height - kPanelHeight) / 2;
    const float middle = left + kPanelWidth / 2;
    node_ = engine::Node::create();
    // The dialog holds its own reference, because the overlay takes the node out of its parent
    // before the dialog is destroyed.
    node_->retain();
    // The game behind stays in sight but out of reach.
    node_->addChild(box({20, 24, 48, 170}, visible.width, visible.height, origin.x, origin.y));
    // Twelve larger than the panel and shifted by 6, so a rim of 6 shows on every side.
    node_->addChild(box(kInk, kPanelWidth + 12, kPanelHeight + 12, left - 6, bottom - 6));
    node_->addChild(box({236, 246, 255, 255}, kPanelWidth, kPanelHeight, left, bottom));

    engine::Sprite* lock = engine::Sprite::create("desktop/padlock.png");
    // The picture is decoration: without it the question still works.
    if (lock) {
        lock->setPosition(left + 80, bottom + kPanelHeight - 78);
        node_->addChild(lock);
    }
    node_->addChild(text("For grown-ups", 34, middle, bottom + kPanelHeight - 50));
    node_->addChild(text("What is " + numberInWords(first) + " plus " + numberInWords(second) + "?",
                         40, middle, bottom + 375));
    node_->addChild(box(kInk, 200, 84, middle - 100, bottom + 258));
    node_->addChild(box({255, 255, 255, 255}, 192, 76, middle - 96, bottom + 262));
    // Kept as a member because every accepted key rewrites its text.
    answer_ = text("", 56, middle, bottom + 300);
    node_->addChild(answer_);

    const engine::Color4B keyColour{255, 210, 63, 255};
    // Five keys and the four gaps between them: 5 * 96 + 4 * 18 = 552, centred on the panel.
    const float rowWidth = 5 * kKeySize + 4 * kKeyGap;
    const float keysLeft = middle - rowWidth / 2;
    for (int digit = 0; digit < 10; ++digit) {
        // Lays the keys out as 1 to 5 above 6 to 9 and 0. Digit 1 gives 10 % 10 % 5 = 0, the first
        // column; 6 gives 15 % 10 % 5 = 0, also first but in the lower row; 0 gives 9 % 5 = 4, the
        // last.
        const int column = (digit + 9) % 10 % 5;
        const int row = digit >= 1 && digit <= 5 ? 1 : 0;
        engine::LayerColor* face =
            key(std::to_string(digit), keyColour, keysLeft + column * (kKeySize + kKeyGap),
                bottom + 24 + row * (kKeySize + kKeyGap));
        node_->addChild(face);
        // The digit must stay the last character of the name, since touchEnded reads it from
        // there.
        buttons_.add("gate-" + std::to_string(digit), face);
    }
    engine::LayerColor* erase =
        key("<", {207, 234, 255, 255}, keysLeft + rowWidth + kKeyGap, bottom + 24);
    node_->addChild(erase);
    buttons_.add("gate-erase", erase);
    engine::LayerColor* close = key("X", {240, 70, 60, 255}, left + kPanelWidth - kKeySize - 20,
                                    bottom + kPanelHeight - kKeySize - 20);
    node_->addChild(close);
    buttons_.add("gate-close", close);
}

GateDialog::~GateDialog() {
    // Gives back the reference taken in the constructor.
    node_->release();
}

void GateDialog::touchBegan(const engine::Point& point) {
    buttons_.touchBegan(point);
}

void GateDialog::touchEnded(const engine::Point& point) {
    const std::optional<std::string> pressed = buttons_.touchEnded(point);
    // The release goes to buttons_ even when the dialog is done, and only then is the result
    // dropped.
    if (!pressed || done_)
        return;
    if (*pressed == "gate-close")
        settle(GateOutcome::Closed);
    else if (*pressed == "gate-erase")
        textEntered("\b");
    else
        type(pressed->back());
}

void GateDialog::back() {
    if (!done_)
        settle(GateOutcome::Closed);
}

void GateDialog::textEntered(const std::string& text) {
    for (char c : text) {
        // Checked for each character, because one string can hold more than the answer: with "213"
        // the 3 comes after the dialog has settled.
        if (done_)
            return;
        // With nothing typed, a backspace falls through to the digit test and is ignored, as is
        // any other character that is no digit.
        if (c == '\b' && !typed_.empty()) {
            typed_.pop_back();
            answer_->setString(typed_);
        } else if (c >= '0' && c <= '9') {
            type(c);
        }
    }
}

void GateDialog::type(char digit) {
    typed_ += digit;
    answer_->setString(typed_);
    // The answer is judged as soon as it is long enough, with no confirming key. For "21", a first
    // 2 waits; a following 1 passes and a following 2 fails. An erase therefore helps only before
    // the last digit.
    if (typed_.size() >= std::min(expected_.size(), kMostDigits))
        settle(typed_ == expected_ ? GateOutcome::Passed : GateOutcome::Failed);
}

std::optional<engine::Point> GateDialog::findButton(const std::string& key) const {
    return buttons_.centreOf(key);
}

void GateDialog::settle(GateOutcome outcome) {
    // Set before the gate is settled, so that input arriving from then on changes nothing; it also
    // tells the overlay to take the dialog down.
    done_ = true;
    settleGate(request_, outcome, leave_);
}

void DialogGate::ask(GateRequest request, std::function<void()> leave) {
    const auto [first, second] = GateDialog::randomQuestion();
    // The overlay refuses while another panel is up. The request still needs an outcome, so it is
    // closed at once, and without a leave callback, which has already been moved into the dropped
    // dialog.
    if (!overlay_.open(std::make_unique<GateDialog>(request, std::move(leave), first, second)))
        settleGate(request, GateOutcome::Closed, nullptr);
}

}  // namespace desktop
