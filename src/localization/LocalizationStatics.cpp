/*
 * Chains the three classes' own resets; their order is free, since none of them reads another's
 * state.
 */
#include "localization/LocalizationStatics.h"

#include "localization/FontSelector.h"
#include "localization/Words.h"
#include "localization/WordsSelectLanguage.h"

namespace wa {

void resetLocalizationStatics() {
    Words::ResetStatics();
    WordsSelectLanguage::ResetStatics();
    FontSelector::ResetStatics();
}

} // namespace wa
