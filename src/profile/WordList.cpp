/*
 * Fetches all the words in one pass, so words_[i] always belongs to keys_[i].
 */
#include "profile/WordList.h"

#include "localization/Words.h"

namespace wa {

void WordList::lookUp() const {
    if (!words_.empty() || keys_.empty()) return;
    words_.reserve(keys_.size());
    for (const auto& key : keys_)
        words_.push_back(Words::GetWords(key));
}

} // namespace wa
