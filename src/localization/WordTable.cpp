/*
 * Turns word-table text into a map for lookups plus a key list that keeps file order. parse cuts
 * the text at each LF, parseLine splits a line into key and text, and add stores the pair in both
 * containers, which therefore hold the same keys.
 */
#include "localization/WordTable.h"

namespace wa {

std::optional<std::pair<std::string, std::string>> WordTable::parseLine(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t at = line.find('\'', begin);
        if (at == std::string_view::npos) break;
        pieces.push_back(line.substr(begin, at - begin));
        begin = at + 1;
    }
    pieces.push_back(line.substr(begin));
    const std::size_t n = pieces.size();
    // Two or three pieces still make an entry, with an empty text.
    if (n == 1) return std::nullopt;

    std::string text;
    // Every apostrophe after the third is inner text except the last, which closes it;
    // whatever follows the closing one (a CR, an unclosed rest) is kept.
    for (std::size_t i = 3; i < n; ++i) {
        text += pieces[i];
        // 'a' = 'It's' gives six pieces: i = 3 adds It and an apostrophe (6 <= 6), i = 4 adds s
        // alone, so the text is It's.
        if (i + 3 <= n) text += '\'';
    }
    return std::pair{std::string(pieces[1]), std::move(text)};
}

WordTable WordTable::parse(std::string_view text) {
    WordTable table;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        if (auto entry = parseLine(text.substr(begin, end - begin)))
            table.add(std::move(entry->first), std::move(entry->second));
        begin = end + 1;
    }
    return table;
}

bool WordTable::add(std::string key, std::string text) {
    if (words_.find(key) != words_.end()) return false;
    // Copied first, because the emplace below moves key away.
    keys_.push_back(key);
    words_.emplace(std::move(key), std::move(text));
    return true;
}

const std::string* WordTable::find(std::string_view key) const {
    const auto it = words_.find(key);
    return it == words_.end() ? nullptr : &it->second;
}

} // namespace wa
