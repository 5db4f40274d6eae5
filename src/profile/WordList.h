// WordList: words looked up on first use and then kept, so a later language change does
// not rename them. Reset makes the next use look them up again.
#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace wa {

class WordList {
public:
    explicit WordList(std::vector<std::string> keys) : keys_(std::move(keys)) {}

    const std::string& operator[](std::size_t index) const {
        assert(index < keys_.size());
        lookUp();
        return words_[index];
    }
    std::size_t size() const { return keys_.size(); }
    // Fetches the words now if they were never fetched.
    void lookUp() const;
    void reset() { words_.clear(); }

private:
    std::vector<std::string> keys_;
    mutable std::vector<std::string> words_;
};

} // namespace wa
