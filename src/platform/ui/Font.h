// Font: which face a label asks for, by fontconfig family name. The text system adds a
// per-glyph fallback chain and picks the CJK face that fits the label's language.
#pragma once

#include <string>

namespace wa {

struct Font {
    std::string family; // e.g. "DejaVu Sans"; empty means "no font given"
    bool operator==(const Font&) const = default;
    explicit operator bool() const { return !family.empty(); }
};

} // namespace wa
