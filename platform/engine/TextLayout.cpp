/*
 * Splits text into measured lines, first at newlines and then, for a positive maximum width, by
 * greedy wrapping at spaces. The caller supplies glyph widths through a function of the previous
 * and current character, so a width can depend on the pair.
 */
#include "engine/TextLayout.h"

namespace engine {

namespace {

bool isBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

void trimTrailingSpaces(std::u32string& line) {
    while (!line.empty() && isBreakingSpace(line.back()))
        line.pop_back();
}

void wrapParagraph(std::u32string rest, float maxWidth, const GlyphAdvance& advance,
                   std::vector<TextLine>& lines) {
    if (maxWidth <= 0) {
        const float width = measureLine(rest, advance);
        lines.push_back({std::move(rest), width});
        return;
    }
    // With every advance 10 and maxWidth 50, "ab cde fg" overflows at "e", goes back to the space
    // and yields "ab", "cde" and "fg"; "abcdefg" has no space and is cut into "abcde" and "fg".
    while (true) {
        float width = 0;
        char32_t previous = 0;
        std::size_t lastSpace = std::u32string::npos;
        bool seenInk = false;
        std::size_t i = 0;
        for (; i < rest.size(); ++i) {
            const char32_t c = rest[i];
            const float step = advance(previous, c);
            // Spaces may hang past the edge: they are trimmed at the wrap.
            if (isBreakingSpace(c)) {
                // Leading spaces are no break point, as cutting there would give an empty line.
                if (seenInk)
                    lastSpace = i;
            } else if (i > 0 && width + step > maxWidth) {
                break;
            } else {
                seenInk = true;
            }
            width += step;
            previous = c;
        }
        // The rest fits, or is empty, which gives a blank line. Trailing spaces stay and count in
        // the width.
        if (i == rest.size()) {
            lines.push_back({rest, width});
            return;
        }
        const std::size_t cut = lastSpace != std::u32string::npos ? lastSpace : i;
        std::u32string line = rest.substr(0, cut);
        trimTrailingSpaces(line);
        const float lineWidth = measureLine(line, advance);
        lines.push_back({std::move(line), lineWidth});
        std::size_t next = cut;
        while (next < rest.size() && isBreakingSpace(rest[next]))
            ++next;
        rest.erase(0, next);
        if (rest.empty())
            return;
    }
}

}  // namespace

float measureLine(const std::u32string& line, const GlyphAdvance& advance) {
    float width = 0;
    char32_t previous = 0;
    for (char32_t c : line) {
        width += advance(previous, c);
        previous = c;
    }
    return width;
}

std::vector<TextLine> breakLines(const std::u32string& text, float maxWidth,
                                 const GlyphAdvance& advance) {
    std::vector<TextLine> lines;
    std::u32string paragraph;
    for (char32_t c : text) {
        if (c == U'\n') {
            // Consecutive newlines pass an empty paragraph, which becomes a blank line.
            wrapParagraph(std::move(paragraph), maxWidth, advance, lines);
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    // Runs even when nothing follows the last newline, so empty text gives one line and "a\n"
    // gives two.
    wrapParagraph(std::move(paragraph), maxWidth, advance, lines);
    return lines;
}

}  // namespace engine
