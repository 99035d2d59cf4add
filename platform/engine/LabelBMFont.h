#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/TextAlignment.h"

namespace engine {

class BMFontConfiguration;
class Texture2D;

// Text drawn from a bitmap font (.fnt with its page images): one quad per
// glyph, tinted by the node's colour and opacity. The content size is the
// text's bounds (the wrap width across, when one is set); the anchor is the centre.
class LabelBMFont : public Node {
  public:
    static LabelBMFont* create();
    // Null, with a log line, when the font cannot be loaded.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                               TextHAlignment alignment = TextHAlignment::Left);

    LabelBMFont();
    ~LabelBMFont() override;

    bool init() override;
    bool init(const std::string& text, const std::string& fntFile, float width,
              TextHAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Keeps the current font, with a log line, when the new one cannot be loaded.
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return alignment_; }
    // Words wrap to this width; 0 keeps each line whole.
    void setWidth(float width);
    float getWidth() const { return width_; }

    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    void draw(Renderer& renderer) override;

    // Glyph quads in node space, grouped by page.
    const std::vector<Quad>& getQuads() const { return quads_; }
    std::size_t getLineCount() const { return lineCount_; }

  private:
    struct PageRun {
        Texture2D* texture = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    bool loadFont(const std::string& fntFile);
    void releaseFont();
    void updateLayout();
    void updateColors();
    Color4B vertexColor() const;

    std::string text_;
    std::string fntFile_;
    float width_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
    BlendFunc blendFunc_ = BlendFunc::premultiplied();

    BMFontConfiguration* configuration_ = nullptr;
    std::map<int, Texture2D*> pageTextures_;  // retained
    std::vector<Quad> quads_;
    std::vector<PageRun> runs_;
    std::size_t lineCount_ = 0;
};

}  // namespace engine
