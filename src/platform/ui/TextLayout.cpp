/*
 * Lays text out in two passes that share member buffers. layout() first resolves the face chain,
 * which both passes read; shape() then splits the text into runs of one face and leaves a flat
 * list of glyphs with advances in screen pixels. place() cuts that list into lines, asks the atlas
 * for glyph rectangles and writes quads in virtual pixels. Since place() leaves the shaped list
 * untouched, it can run again when the atlas restarts. One object therefore handles one layout at
 * a time.
 */
#include "platform/ui/TextLayout.h"

#include <hb.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace wa {

namespace {

// Decodes one UTF-8 sequence at s[i]; malformed input yields U+FFFD and skips a byte.
std::uint32_t decode(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
    // lead. E3 81 82 has length 3: c & 0x0F = 3, then (3 << 6) | 1 = 193, then (193 << 6) | 2 =
    // 0x3042.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    std::uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        // Just the lead byte is skipped, so the byte that broke the sequence is decoded afresh on
        // the next call.
        if ((b(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

bool isSpace(std::uint32_t cp) {
    // place() lets these hang past the wrapping width and leaves them out of a line's measured
    // width when they trail.
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0;
}

// Characters between which a line may break without a space (CJK scripts).
bool breaksAround(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Code points any face may draw; they stay in the current run's face to avoid splitting.
bool isNeutral(std::uint32_t cp) {
    // The range test comes first because isalpha accepts only unsigned char values and EOF.
    // Digits, punctuation and spaces count as neutral.
    return cp < 0x80 && !std::isalpha(static_cast<int>(cp));
}

} // namespace

TextLayout::TextLayout(FontLibrary& fonts, GlyphAtlas& atlas)
    : fonts_(fonts), atlas_(atlas), buffer_(hb_buffer_create()) {}

TextLayout::~TextLayout() {
    hb_buffer_destroy(buffer_);
}

void TextLayout::shape(std::string_view text, const TextStyle& style, int pixelSize) {
    cps_.clear();
    shaped_.clear();
    int current = chain_->faces.front();
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<std::uint32_t>(i);
        const std::uint32_t cp = decode(text, i);
        int face = -1;
        if (cp == '\n' || cp == '\r') {
            // Face -1 ends the current run, so a run handed to HarfBuzz never contains a line end.
            face = -1;
        } else if (isNeutral(cp) && fonts_.glyphIndex(current, cp) != 0) {
            face = current;
        } else {
            face = fonts_.faceFor(*chain_, cp);
            if (face < 0) face = chain_->faces.front(); // its missing-glyph box
            current = face;
        }
        cps_.push_back({cp, byte, face});
    }
    // HarfBuzz reports clusters as byte offsets into the text; this maps an offset back to its
    // code point. For 'a', a three-byte character and 'b', offsets 0, 1 and 4 map to 0, 1 and 2.
    cpAtByte_.assign(text.size() + 1, 0);
    for (std::size_t k = 0; k < cps_.size(); ++k)
        cpAtByte_[cps_[k].byte] = static_cast<int>(k);

    const std::string lang(FontLibrary::languageTag(style.language));
    // Positions are taken as 1/64 pixel: an advance of 640 is 10 pixels.
    const float toPx = 1.f / 64.f;
    (void)pixelSize;
    for (std::size_t k = 0; k < cps_.size();) {
        if (cps_[k].face < 0) {
            // '\r' leaves no entry, so "\r\n" makes a single line break.
            if (cps_[k].cp == '\n') shaped_.push_back({-1, 0, 0, 0, 0, '\n', true});
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < cps_.size() && cps_[end].face == cps_[k].face)
            ++end;
        const std::uint32_t from = cps_[k].byte;
        const std::uint32_t to =
            end < cps_.size() ? cps_[end].byte : static_cast<std::uint32_t>(text.size());
        hb_buffer_clear_contents(buffer_);
        // Passing the whole text with a sub-range gives HarfBuzz the neighbouring characters as
        // context and keeps clusters relative to the full text, as cpAtByte_ needs.
        hb_buffer_add_utf8(buffer_, text.data(), static_cast<int>(text.size()), from,
                           static_cast<int>(to - from));
        // Guessing fills in script, direction and language; the explicit direction and language
        // must follow it to take effect.
        hb_buffer_guess_segment_properties(buffer_);
        hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        if (!lang.empty())
            hb_buffer_set_language(buffer_, hb_language_from_string(lang.c_str(), -1));
        const int face = cps_[k].face;
        hb_shape(fonts_.face(face).hb, buffer_, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &n);
        for (unsigned g = 0; g < n; ++g) {
            const std::uint32_t cp = cps_[static_cast<std::size_t>(cpAtByte_[info[g].cluster])].cp;
            shaped_.push_back({face, info[g].codepoint, static_cast<float>(pos[g].x_advance) * toPx,
                               static_cast<float>(pos[g].x_offset) * toPx,
                               static_cast<float>(pos[g].y_offset) * toPx, cp, false});
        }
        k = end;
    }
}

void TextLayout::place(const TextStyle& style, int pixelSize, TextLayoutResult& out) {
    const SizedFace& primary = fonts_.face(chain_->faces.front());
    // The floors cover faces with small metrics: at pixelSize 20 the ascender is at least 16 and
    // the line height at least 24 before spacing.
    const float ascender =
        std::round(std::max(primary.ascender, static_cast<float>(pixelSize) * 0.8f));
    const float lineHeight =
        std::round(std::max(primary.lineHeight, static_cast<float>(pixelSize) * 1.2f) +
                   style.lineSpacing * style.pixelScale);
    const float maxW = style.maxWidth * style.pixelScale;
    const float inv = 1.f / style.pixelScale;

    // Line ranges [begin, end) over shaped_, with widths excluding trailing spaces.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    Line lines[256];
    std::size_t lineCount = 0;
    // Trailing blanks stay in the range, so they still get glyphs and move the caret, but they do
    // not shift centred or right-aligned text. Lines beyond the array's 256 are dropped.
    auto emit = [&](std::size_t b, std::size_t e) {
        std::size_t last = e;
        while (last > b && (shaped_[last - 1].newline || isSpace(shaped_[last - 1].cp)))
            --last;
        float w = 0;
        for (std::size_t k = b; k < last; ++k)
            w += shaped_[k].advance;
        if (lineCount < std::size(lines)) lines[lineCount++] = {b, e, w};
    };
    std::size_t begin = 0;
    std::ptrdiff_t lastBreak = -1;
    float x = 0;
    for (std::size_t k = 0; k < shaped_.size(); ++k) {
        const Shaped& g = shaped_[k];
        if (g.newline) {
            emit(begin, k + 1);
            begin = k + 1;
            lastBreak = -1;
            x = 0;
            continue;
        }
        // k > begin keeps at least one glyph on a line even when maxW is narrower than it. With
        // advances of 10 and maxW 50, "ab cde" overflows at 'e': the cut is 3, "cd" moves down and
        // x restarts at 20.
        if (maxW > 0 && x + g.advance > maxW && !isSpace(g.cp) && k > begin) {
            // Break after the last opportunity, or inside the word when it has none.
            const std::size_t cut = lastBreak >= static_cast<std::ptrdiff_t>(begin)
                                        ? static_cast<std::size_t>(lastBreak) + 1
                                        : k;
            emit(begin, cut);
            begin = cut;
            lastBreak = -1;
            x = 0;
            for (std::size_t j = begin; j < k; ++j)
                x += shaped_[j].advance;
        }
        x += g.advance;
        if (isSpace(g.cp) || breaksAround(g.cp) ||
            (k + 1 < shaped_.size() && breaksAround(shaped_[k + 1].cp)))
            lastBreak = static_cast<std::ptrdiff_t>(k);
    }
    // Empty text still yields one line, so the block has a height and a caret.
    if (begin < shaped_.size() || lineCount == 0) emit(begin, shaped_.size());

    float blockW = maxW;
    if (blockW <= 0)
        for (std::size_t l = 0; l < lineCount; ++l)
            blockW = std::max(blockW, lines[l].width);

    out.glyphs.clear();
    out.missing = 0;
    out.lineHeight = lineHeight * inv;
    for (std::size_t l = 0; l < lineCount; ++l) {
        const Line& line = lines[l];
        float pen = style.align == TextAlign::Left     ? 0
                    : style.align == TextAlign::Center ? std::round((blockW - line.width) * 0.5f)
                                                       : std::round(blockW - line.width);
        // y grows upwards from the block's top, so baselines are negative.
        const float baseline = -ascender - static_cast<float>(l) * lineHeight;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Shaped& g = shaped_[k];
            if (g.newline) continue;
            TextGlyph tg;
            tg.glyph = g.glyph;
            tg.face = g.face;
            if (g.glyph == 0) ++out.missing;
            // A glyph with no atlas entry or a zero-width one keeps an empty quad but still
            // advances the pen.
            if (const GlyphEntry* e = atlas_.glyph(g.face, g.glyph); e && e->size.x > 0) {
                const Vec2 origin(std::round(pen + g.dx) + e->offset.x,
                                  baseline + std::round(g.dy) + e->offset.y);
                tg.min = origin * inv;
                tg.max = (origin + e->size) * inv;
                tg.uvMin = e->uvMin;
                tg.uvMax = e->uvMax;
            }
            out.glyphs.push_back(tg);
            pen += g.advance;
        }
        // Overwritten per line, so the last line's pen remains.
        out.caret = Vec2(pen * inv, (baseline + primary.descender) * inv);
    }
    out.size = Vec2(blockW * inv, static_cast<float>(lineCount) * lineHeight * inv);
}

void TextLayout::layout(std::string_view utf8, const TextStyle& style, TextLayoutResult& out) {
    const int pixelSize =
        std::max(4, static_cast<int>(std::lround(style.fontSize * style.pixelScale)));
    chain_ = &fonts_.chain(*style.font, style.language, pixelSize);
    out.glyphs.clear();
    out.missing = 0;
    // With no face at all, the byte count stands for the number of missing glyphs.
    if (chain_->faces.empty()) {
        out.size = Vec2(0);
        out.missing = static_cast<int>(utf8.size());
        return;
    }
    shape(utf8, style, pixelSize);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Quads placed before a restart would hold stale texture coordinates. The second attempt
        // rebuilds the whole list; two attempts bound the loop if the text restarts the atlas
        // again.
        const std::uint64_t gen = atlas_.generation();
        place(style, pixelSize, out);
        out.atlasGeneration = atlas_.generation();
        if (gen == out.atlasGeneration) break; // else the atlas restarted mid-way: place again
    }
}

} // namespace wa
