/*
 * Turns a font family, language and pixel size into an ordered chain of opened faces. chain()
 * first tries a few recent requests, then lookUpChain() builds the chain from cached file lists
 * that resolveFiles() gets from fontconfig. sizedFace() opens a file once per size and returns an
 * index into faces_, which only grows until destruction. faceFor() walks a chain and may extend it
 * in place, so labels sharing the chain share the addition.
 */
#include "platform/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cctype>

namespace wa {

namespace {

// Limits the sorted fallbacks. The requested and CJK faces count towards it, while faces added
// later by faceFor() do not.
constexpr std::size_t kMaxChain = 8;

// The Noto CJK family for a language whose Han characters need their own forms.
const char* cjkFamily(std::string_view tag) {
    // Expects a tag already normalised by languageTag(), since these comparisons are
    // case-sensitive and look for a hyphen.
    if (tag.rfind("ja", 0) == 0) return "Noto Sans CJK JP";
    if (tag.rfind("ko", 0) == 0) return "Noto Sans CJK KR";
    // Must come before the general "zh" test, which would otherwise give these two tags the SC
    // family.
    if (tag == "zh-tw" || tag == "zh-hk") return "Noto Sans CJK TC";
    if (tag.rfind("zh", 0) == 0) return "Noto Sans CJK SC";
    return nullptr;
}

// The caller owns the returned pattern and must destroy it. Language and coverage go in before the
// substitutions so that fontconfig's rules can take them into account.
FcPattern* makePattern(const std::string& family, std::string_view tag,
                       const FcCharSet* chars = nullptr) {
    FcPattern* pat = FcNameParse(
        reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
    if (!pat) pat = FcPatternCreate();
    if (!tag.empty()) {
        // A string_view need not end in a zero byte, which fontconfig requires, hence the copy.
        const std::string t(tag);
        FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(t.c_str()));
    }
    if (chars) FcPatternAddCharSet(pat, FC_CHARSET, chars);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    return pat;
}

// The file name belongs to the pattern, so it is copied out before the caller destroys that. On
// false neither output is written, and callers must not read them.
bool fileOf(FcPattern* font, std::string& path, int& index) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    path = reinterpret_cast<const char*>(file);
    index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return true;
}

} // namespace

FontLibrary::FontLibrary() {
    FcInit();
    // Without a library, sizedFace() answers -1 for every file and chains stay empty.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FontLibrary::~FontLibrary() {
    for (auto& f : faces_) {
        // The HarfBuzz font holds its own reference to the face, so both references are dropped
        // here, and the library goes last because the faces live in it.
        if (f.hb) hb_font_destroy(f.hb);
        if (f.face) FT_Done_Face(f.face);
    }
    if (library_) FT_Done_FreeType(library_);
}

std::string FontLibrary::languageTag(std::string_view code) {
    std::string t;
    for (char c : code)
        t += static_cast<char>(c == '_' ? '-' : std::tolower(static_cast<unsigned char>(c)));
    // Merging synonyms lets them share cache entries: "ZH" and "zh_CN" both end as "zh-cn", "NO"
    // and "NB" as "nb".
    if (t == "zh") return "zh-cn";
    if (t == "nb" || t == "no") return "nb";
    return t;
}

std::string FontLibrary::findFile(const std::string& family, std::string_view language,
                                  int* index) {
    // This static function can run before any FontLibrary exists, so it initialises fontconfig
    // itself.
    FcInit();
    FcPattern* pat = makePattern(family, languageTag(language));
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string path;
    int idx = 0;
    if (match) fileOf(match, path, idx);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    if (index) *index = idx;
    return path;
}

std::vector<FontLibrary::FileFace> FontLibrary::resolveFiles(const Font& font,
                                                             std::string_view tag) const {
    std::vector<FileFace> out;
    // The sorted list can repeat the faces put in front. Path and index are compared together
    // because one collection file can hold several faces.
    auto addUnique = [&out](std::string path, int index) {
        for (auto& f : out)
            if (f.path == path && f.index == index) return;
        out.push_back({std::move(path), index});
    };
    FcPattern* pat = makePattern(font.family, tag);
    FcResult result;
    if (FcPattern* first = FcFontMatch(nullptr, pat, &result)) {
        std::string p;
        int i;
        if (fileOf(first, p, i)) addUnique(p, i);
        FcPatternDestroy(first);
    }
    if (const char* cjk = cjkFamily(tag)) {
        // Keep the weight and slant of the requested face, change only the family.
        FcPattern* cp = FcNameParse(reinterpret_cast<const FcChar8*>(
            font.family.empty() ? "sans-serif" : font.family.c_str()));
        if (cp) {
            FcPatternDel(cp, FC_FAMILY);
            FcPatternAddString(cp, FC_FAMILY, reinterpret_cast<const FcChar8*>(cjk));
            const std::string t(tag);
            FcPatternAddString(cp, FC_LANG, reinterpret_cast<const FcChar8*>(t.c_str()));
            FcConfigSubstitute(nullptr, cp, FcMatchPattern);
            FcDefaultSubstitute(cp);
            if (FcPattern* m = FcFontMatch(nullptr, cp, &result)) {
                FcChar8* fam = nullptr;
                std::string p;
                int i;
                // fontconfig returns its closest match even when the family is not installed.
                // Without the name check, an unrelated face could take the second place in the
                // chain.
                if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch &&
                    std::string_view(reinterpret_cast<const char*>(fam)) == cjk && fileOf(m, p, i))
                    addUnique(p, i);
                FcPatternDestroy(m);
            }
            FcPatternDestroy(cp);
        }
    }
    // FcTrue trims fonts that add no coverage to those sorted before them, so the few places go to
    // useful fallbacks.
    if (FcFontSet* set = FcFontSort(nullptr, pat, FcTrue, nullptr, &result)) {
        for (int k = 0; k < set->nfont && out.size() < kMaxChain; ++k) {
            std::string p;
            int i;
            if (fileOf(set->fonts[k], p, i)) addUnique(p, i);
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pat);
    return out;
}

int FontLibrary::sizedFace(const FileFace& file, int pixelSize) {
    const std::string key =
        file.path + "#" + std::to_string(file.index) + "@" + std::to_string(pixelSize);
    if (auto it = faceByKey_.find(key); it != faceByKey_.end()) return it->second;
    SizedFace sf;
    if (!library_ || FT_New_Face(library_, file.path.c_str(), file.index, &sf.face) != 0) {
        // Remembers the failure, so later requests for this file and size do not try to open it
        // again.
        faceByKey_[key] = -1;
        return -1;
    }
    FT_Set_Pixel_Sizes(sf.face, 0, static_cast<FT_UInt>(pixelSize));
    // HarfBuzz takes its scale from the face's current size, so the pixel size has to be set
    // first. The light hinting target matches the one GlyphAtlas renders with, keeping advances in
    // step with the bitmaps.
    sf.hb = hb_ft_font_create_referenced(sf.face);
    hb_ft_font_set_load_flags(sf.hb, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
    sf.pixelSize = pixelSize;
    const FT_Size_Metrics& m = sf.face->size->metrics;
    // FreeType metrics are in 1/64 pixel: 1216 becomes 19.
    sf.ascender = static_cast<float>(m.ascender) / 64.f;
    sf.descender = static_cast<float>(m.descender) / 64.f;
    sf.lineHeight = static_cast<float>(m.height) / 64.f;
    // Growth may move the elements, so a reference from face() must not be kept across this call;
    // the index stays valid.
    faces_.push_back(sf);
    const int idx = static_cast<int>(faces_.size() - 1);
    faceByKey_[key] = idx;
    return idx;
}

FontLibrary::Chain& FontLibrary::chain(const Font& font, std::string_view language, int pixelSize) {
    // Labels ask again at every layout: answer repeated questions without building keys.
    for (const Recent& r : recent_)
        if (r.chain && r.pixelSize == pixelSize && r.family == font.family &&
            r.language == language)
            return *r.chain;
    Chain& c = lookUpChain(font, language, pixelSize);
    // The slots form a ring: the ninth new request overwrites the first. They hold the language
    // code as given, so "JA" and "ja" take two slots that point to the same chain.
    Recent& slot = recent_[nextRecent_++ % recent_.size()];
    slot = {font.family, std::string(language), pixelSize, &c};
    return c;
}

FontLibrary::Chain& FontLibrary::lookUpChain(const Font& font, std::string_view language,
                                             int pixelSize) {
    const std::string tag = languageTag(language);
    std::string key = font.family + "|" + tag;
    const std::string sizedKey = key + "@" + std::to_string(pixelSize);
    if (auto it = chains_.find(sizedKey); it != chains_.end()) return it->second;
    // File lists are keyed without the size, so asking for "DejaVu Sans|ja" at 24 and then 32
    // pixels queries fontconfig for files once.
    auto files = files_.find(key);
    if (files == files_.end()) files = files_.emplace(key, resolveFiles(font, tag)).first;
    Chain chain{{}, {}, font.family, tag, pixelSize};
    // Files that fail to open are skipped, and the rest keep their order of preference.
    for (auto& f : files->second)
        if (int i = sizedFace(f, pixelSize); i >= 0) chain.faces.push_back(i);
    return chains_.emplace(sizedKey, std::move(chain)).first->second;
}

int FontLibrary::faceFor(Chain& chain, std::uint32_t codepoint) {
    for (int f : chain.faces)
        if (glyphIndex(f, codepoint) != 0) return f;
    // Checked before the fontconfig query, which would otherwise be repeated at every layout
    // containing this character.
    if (std::find(chain.uncovered.begin(), chain.uncovered.end(), codepoint) !=
        chain.uncovered.end())
        return -1;
    int found = -1;
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codepoint);
    FcPattern* pat = makePattern(chain.family, chain.tag, wanted);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcCharSet* has = nullptr;
        std::string path;
        int index = 0;
        // Coverage is a wish to fontconfig, not a condition, so the match may still lack the
        // character. Its listed coverage is checked before opening it, and the opened face once
        // more.
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetHasChar(has, codepoint) && fileOf(match, path, index))
            if (int f = sizedFace({path, index}, chain.pixelSize);
                f >= 0 && glyphIndex(f, codepoint) != 0)
                found = f;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcCharSetDestroy(wanted);
    // A found face goes last, so it never displaces a preferred one, and further characters it
    // holds are then found by the loop above.
    if (found >= 0)
        chain.faces.push_back(found);
    else
        chain.uncovered.push_back(codepoint);
    return found;
}

// Needs a valid face index; the -1 from faceFor() must not be passed on.
std::uint32_t FontLibrary::glyphIndex(int face, std::uint32_t codepoint) const {
    return FT_Get_Char_Index(faces_[static_cast<std::size_t>(face)].face, codepoint);
}

} // namespace wa
