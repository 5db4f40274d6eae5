// The statics of the localization subsystem that belong to one run.
#pragma once

namespace wa {

// Resets Words, WordsSelectLanguage and FontSelector to a fresh run's state.
void resetLocalizationStatics();

} // namespace wa
