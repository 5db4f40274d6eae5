#include "localization/FontSelector.h"

#include "localization/Words.h"

namespace wa {

namespace {
// Runs every frame: assigning only on change keeps the steady frame free of allocations.
void assign(Font& to, const Font& from) {
    if (to != from) to = from;
}
} // namespace

void FontSelector::publish() {
    assign(arialFont, _arialFont);
    assign(defaultFont, _defaultFont ? _defaultFont : _arialFont);
    _useEN = useInEnglish;
    _useRU = useInRussian;
    _useALL = useInEveryLanguage;
}

const Font& FontSelector::GetFont() {
    return GetFont(Words::GetLocalization());
}

const Font& FontSelector::GetFont(std::string_view loc) {
    if (loc == "EN" && _useEN) return defaultFont;
    if (loc == "RU" && _useRU) return defaultFont;
    return _useALL ? defaultFont : arialFont;
}

void FontSelector::ResetStatics() {
    arialFont = {};
    defaultFont = {};
    _useEN = _useRU = _useALL = false;
}

} // namespace wa
