// TextLayout: turns UTF-8 text into positioned glyph quads.
// Provides: per-code-point choice of face along the fallback chain, shaping of each run
// with HarfBuzz (language-aware), greedy line wrapping at spaces and between CJK
// characters, forced breaks at '\n', left/centre/right alignment, pixel-snapped pens.
// Does not: draw (Label turns the quads into vertices); bidirectional text.
// Coordinates: virtual pixels, origin at the top left of the text block, y up.
// Depends on: HarfBuzz, FontLibrary, GlyphAtlas.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"

#include <cstdint>
#include <string_view>
#include <vector>

typedef struct hb_buffer_t hb_buffer_t;

namespace wa {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    const Font* font = nullptr; // family, fontconfig syntax ("DejaVu Sans:bold"); required
    float fontSize = 24;        // virtual pixels
    std::string_view language;  // word-table code ("EN", "JA"...), picks CJK faces
    float maxWidth = 0;         // wrapping width, virtual pixels; 0 = no wrapping
    TextAlign align = TextAlign::Left;
    float pixelScale = 1;  // screen pixels per virtual pixel
    float lineSpacing = 0; // extra virtual pixels between lines
};

struct TextGlyph {
    Vec2 min{0}, max{0}; // quad, virtual pixels
    Vec2 uvMin{0}, uvMax{0};
    std::uint32_t glyph = 0; // glyph index in its face; 0 is the missing-glyph box
    int face = -1;
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs; // every shaped glyph, blank ones with an empty quad
    Vec2 size{0};                  // block width and height, virtual pixels
    Vec2 caret{0};                 // pen after the last glyph (bottom of its line)
    float lineHeight = 0;          // virtual pixels
    int missing = 0;               // glyphs no face of the chain could provide
    std::uint64_t atlasGeneration = 0;
};

class TextLayout {
public:
    TextLayout(FontLibrary& fonts, GlyphAtlas& atlas);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Reuses `out`'s storage; allocates only while the text grows beyond earlier sizes.
    void layout(std::string_view utf8, const TextStyle& style, TextLayoutResult& out);

private:
    struct CodePoint {
        std::uint32_t cp;
        std::uint32_t byte;
        int face;
    };
    struct Shaped {
        int face;
        std::uint32_t glyph;
        float advance, dx, dy; // pixels
        std::uint32_t cp;      // first code point of its cluster
        bool newline;
    };
    void shape(std::string_view text, const TextStyle& style, int pixelSize);
    void place(const TextStyle& style, int pixelSize, TextLayoutResult& out);

    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
    hb_buffer_t* buffer_;
    std::vector<CodePoint> cps_;
    std::vector<Shaped> shaped_;
    std::vector<int> cpAtByte_;
    FontLibrary::Chain* chain_ = nullptr;
};

} // namespace wa
