// WordTable: one language's words by key, as read from a word-table text.
//
// Format: one entry per line (lines end at LF; a CR stays part of the line):
//   'key' = 'text'
// The line is split at every apostrophe; the key is the second piece, the text is the
// fourth piece onwards with the inner apostrophes put back, so "It's" survives. Lines
// without an apostrophe are dropped (blank lines, comments); the first line of a key wins.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wa {

class WordTable {
public:
    static WordTable parse(std::string_view text);
    // The (key, text) of one line, or nothing for a line without an apostrophe.
    static std::optional<std::pair<std::string, std::string>> parseLine(std::string_view line);

    // Adds unless the key is present already; returns whether it was added.
    bool add(std::string key, std::string text);
    const std::string* find(std::string_view key) const;
    // Keys in the order they were added.
    const std::vector<std::string>& keys() const { return keys_; }
    std::size_t size() const { return keys_.size(); }

private:
    std::map<std::string, std::string, std::less<>> words_;
    std::vector<std::string> keys_;
};

} // namespace wa
