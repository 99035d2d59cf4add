/*
 * Fills a layer with one quad whose four corners carry the colours, flat for LayerColor and
 * blended along a direction for LayerGradient. Changes of size, colour, opacity or blend end in
 * the virtual updateColors, which rewrites the corner colours, so draw just submits the stored
 * quad. LayerGradient overrides that one step and inherits the geometry and the drawing.
 */
#include "engine/LayerColor.h"

#include <cmath>

#include "engine/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance().getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createInitialisedWith<LayerColor>(
        [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() {
    Size size = Director::getInstance().getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init())
        return false;
    // The Node versions are called directly to skip a needless recolouring. Colour and opacity
    // must be in place before setContentSize, which rebuilds both the corner positions and the
    // corner colours from them.
    Node::setColor(Color3B{color.r, color.g, color.b});
    Node::setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::setColor(const Color3B& color) {
    Node::setColor(color);
    updateColors();
}

void LayerColor::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    updateColors();
}

void LayerColor::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    updatePositions();
    updateColors();
}

void LayerColor::updatePositions() {
    const Size& size = getContentSize();
    quad_.bottomLeft.position = Point(0, 0);
    quad_.bottomRight.position = Point(size.width, 0);
    quad_.topLeft.position = Point(0, size.height);
    quad_.topRight.position = Point(size.width, size.height);
}

void LayerColor::setBlendFunc(const BlendFunc& blend) {
    blendFunc_ = blend;
    updateColors();
}

// Scales the colour channels by alpha when the source factor is One, since the blend will not do
// it. Red 200 at alpha 128 becomes 200 * 128 / 255 = 100, rounded down; alpha itself is unchanged.
Color4B LayerColor::drawnColor(const Color4B& straight) const {
    if (blendFunc_.src != BlendFactor::One)
        return straight;
    auto scale = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * straight.a / 255); };
    return Color4B(scale(straight.r), scale(straight.g), scale(straight.b), straight.a);
}

void LayerColor::updateColors() {
    Color4B color = drawnColor(Color4B(getColor(), getOpacity()));
    quad_.bottomLeft.color = quad_.bottomRight.color = quad_.topLeft.color = quad_.topRight.color =
        color;
}

void LayerColor::draw(Renderer& renderer) {
    renderer.drawQuads(nullptr, &quad_, 1, blendFunc_);
}

// --- gradient ---

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Point(0, -1));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end,
                                     const Point& vector) {
    return createInitialisedWith<LayerGradient>(
        [&](LayerGradient* layer) { return layer->initWithColors(start, end, vector); });
}

bool LayerGradient::initWithColors(const Color4B& start, const Color4B& end, const Point& vector) {
    // The gradient's fields are filled before initWithColor because that call reaches
    // updateColors, which reads them.
    startColor_ = Color3B{start.r, start.g, start.b};
    endColor_ = Color3B{end.r, end.g, end.b};
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    vector_ = vector;
    Size size = Director::getInstance().getWinSize();
    // The node's own opacity starts at a neutral 255, as the start and end opacities are kept
    // separately and multiplied by it later.
    return initWithColor(Color4B(start.r, start.g, start.b, 255), size.width, size.height);
}

void LayerGradient::setStartColor(const Color3B& color) {
    startColor_ = color;
    updateColors();
}

void LayerGradient::setEndColor(const Color3B& color) {
    endColor_ = color;
    updateColors();
}

void LayerGradient::setStartOpacity(std::uint8_t opacity) {
    startOpacity_ = opacity;
    updateColors();
}

void LayerGradient::setEndOpacity(std::uint8_t opacity) {
    endOpacity_ = opacity;
    updateColors();
}

void LayerGradient::setVector(const Point& vector) {
    vector_ = vector;
    updateColors();
}

void LayerGradient::setCompressedInterpolation(bool compressed) {
    compressedInterpolation_ = compressed;
    updateColors();
}

// Colours each corner by how far it lies along the vector. The node's own colour plays no part
// here, but its opacity fades both ends. A zero vector has no direction, so the corners keep the
// colours they had.
void LayerGradient::updateColors() {
    float length = vector_.length();
    if (length == 0)
        return;
    Point u = vector_ / length;
    // Corners project onto the direction between -reach and +reach; compressed
    // interpolation makes the farthest corners reach the pure colours.
    float reach = compressedInterpolation_ ? std::fabs(u.x) + std::fabs(u.y) : std::sqrt(2.0f);
    float layerOpacity = getOpacity() / 255.0f;
    auto cornerColor = [&](float cx, float cy) {
        // Maps the projection from -reach..reach to 0..1, where 0 is the start colour. For the
        // vector (0, -1) with compression, reach is 1: the top corners project to -1 and get t =
        // 0, the bottom ones t = 1. Without compression reach is about 1.414, so the same corners
        // get about 0.15 and 0.85 and the pure colours are not reached.
        float t = (Point(cx, cy).dot(u) + reach) / (2 * reach);
        auto mix = [t](float a, float b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        // Mixing is done on straight colours and premultiplying comes last, so drawnColor sees
        // each corner's own alpha.
        return drawnColor(Color4B(mix(startColor_.r, endColor_.r), mix(startColor_.g, endColor_.g),
                                  mix(startColor_.b, endColor_.b),
                                  mix(startOpacity_ * layerOpacity, endOpacity_ * layerOpacity)));
    };
    quad_.bottomLeft.color = cornerColor(-1, -1);
    quad_.bottomRight.color = cornerColor(1, -1);
    quad_.topLeft.color = cornerColor(-1, 1);
    quad_.topRight.color = cornerColor(1, 1);
}

}  // namespace engine
