// FontLibrary: font faces found through fontconfig, opened with FreeType and HarfBuzz.
// Provides: for a font family and a language, an ordered fallback chain of faces at a
// pixel size (the requested face first; for Japanese, Chinese and Korean the matching
// Noto CJK face next, so Han characters take the forms of the label's language; then
// fontconfig's own fallbacks), and the face that holds a code point: a code point that
// no face of the chain holds brings in the installed face fontconfig finds for it.
// Does not: shape or rasterise (TextLayout, GlyphAtlas); copy fonts anywhere.
// Depends on: fontconfig, FreeType, HarfBuzz.
#pragma once

#include "platform/ui/Font.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace wa {

// One face at one pixel size.
struct SizedFace {
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    int pixelSize = 0;
    float ascender = 0, descender = 0, lineHeight = 0; // pixels
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Lower-case hint for HarfBuzz and fontconfig ("ja", "zh-cn", "ko", "en"...), from a
    // word-table code such as "JA" or "ZH".
    static std::string languageTag(std::string_view code);

    // Sized faces, best first (`faces` never empty while any font is installed), and the
    // code points looked for in vain.
    struct Chain {
        std::vector<int> faces;
        std::vector<std::uint32_t> uncovered;
        std::string family, tag;
        int pixelSize = 0;
    };
    Chain& chain(const Font& font, std::string_view language, int pixelSize);
    // The first face of the chain holding a code point. Its few faces cannot hold every
    // script, so a code point none holds is looked up through fontconfig, and the face
    // found joins the chain. -1 when no installed face has it.
    int faceFor(Chain& chain, std::uint32_t codepoint);
    const SizedFace& face(int index) const { return faces_[static_cast<std::size_t>(index)]; }
    // Glyph index of a code point in a face, 0 when the face lacks it.
    std::uint32_t glyphIndex(int face, std::uint32_t codepoint) const;

    // The file fontconfig chooses for a family (for code that loads fonts itself).
    static std::string findFile(const std::string& family, std::string_view language, int* index);

private:
    struct FileFace {
        std::string path;
        int index;
    };
    std::vector<FileFace> resolveFiles(const Font& font, std::string_view language) const;
    int sizedFace(const FileFace& file, int pixelSize);
    Chain& lookUpChain(const Font& font, std::string_view language, int pixelSize);
    struct Recent {
        std::string family, language;
        int pixelSize = 0;
        Chain* chain = nullptr; // std::map nodes never move
    };
    std::array<Recent, 8> recent_;
    std::size_t nextRecent_ = 0;

    FT_Library library_ = nullptr;
    std::vector<SizedFace> faces_;
    std::map<std::string, int> faceByKey_;               // path#index@size → face
    std::map<std::string, std::vector<FileFace>> files_; // family|language → files
    std::map<std::string, Chain> chains_;                // family|language@size → faces
};

} // namespace wa
