// FontSelector: publishes the fonts a scene wants and tells each label which one fits the
// current language: the game's own font where it is switched on, the fallback elsewhere.
// The fields are copied to the statics when the object is created and every frame; the
// statics outlive the scene.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Font.h"

#include <string_view>

namespace wa {

class FontSelector : public Component {
public:
    Font _arialFont{"DejaVu Sans"};             // fallback: wide script coverage
    Font _defaultFont{"DejaVu Sans Condensed"}; // the game's own; empty uses the fallback
    bool useInEnglish = true;
    bool useInRussian = false;
    bool useInEveryLanguage = false;

    static constinit inline Font arialFont;
    static constinit inline Font defaultFont;
    static constinit inline bool _useEN = false;
    static constinit inline bool _useRU = false;
    static constinit inline bool _useALL = false;

    // The font for the current language.
    static const Font& GetFont();
    static const Font& GetFont(std::string_view loc);

    void awake() override { publish(); }
    void update() override { publish(); }

    // Back to a run in which no FontSelector has existed: empty fonts, switches off.
    static void ResetStatics();

private:
    void publish();
};

} // namespace wa
