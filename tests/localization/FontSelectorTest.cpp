/*
 * Runs a font selector component through real frames and checks which font its static lookup
 * answers for a language code. The switches and fonts are fields of the component and are
 * published during a frame, so the tests set fields, step the engine and read afterwards. Without
 * a code, the lookup takes the current one from Words.
 */
#include "LocalizationFixture.h"

#include "localization/FontSelector.h"
#include "localization/Words.h"

namespace wa {
namespace {

struct FontSelectorTest : test::LocalizationFixture {
    // setUp runs after the two named fonts are in place and before the step, so its changes are
    // part of the first publication.
    FontSelector& add(const std::function<void(FontSelector&)>& setUp = {}) {
        auto& fonts = h.scene().createObject("Fonts").addComponent<FontSelector>();
        fonts._arialFont = Font{"Fallback"};
        fonts._defaultFont = Font{"Game"};
        if (setUp) setUp(fonts);
        h.step();
        return fonts;
    }
};

TEST_F(FontSelectorTest, NoFontBeforeAnySelectorExisted) {
    EXPECT_FALSE(FontSelector::GetFont());
    EXPECT_FALSE(FontSelector::GetFont("JA"));
}

TEST_F(FontSelectorTest, RulesPerCodeAndSwitches) {
    struct Case {
        bool en, ru, all;
        const char* loc;
        const char* family;
    };
    // The every-language switch decides alone: with it on, even JA gets Game. Otherwise EN and RU
    // each need their own switch, and case counts, so "en" falls back.
    const std::vector<Case> cases = {
        {true, false, false, "EN", "Game"},      {true, false, false, "JA", "Fallback"},
        {true, false, false, "RU", "Fallback"},  {true, true, false, "RU", "Game"},
        {false, false, false, "EN", "Fallback"}, {false, false, true, "EN", "Game"},
        {true, false, true, "JA", "Game"},       {true, false, false, "en", "Fallback"},
    };
    auto& fonts = add();
    for (const auto& c : cases) {
        fonts.useInEnglish = c.en;
        fonts.useInRussian = c.ru;
        fonts.useInEveryLanguage = c.all;
        h.step(); // published every frame
        EXPECT_EQ(FontSelector::GetFont(c.loc).family, c.family)
            << c.loc << " en=" << c.en << " ru=" << c.ru << " all=" << c.all;
    }
}

TEST_F(FontSelectorTest, TheDefaultsUseTheGameFontInEnglishOnly) {
    auto& fonts = h.scene().createObject("Fonts").addComponent<FontSelector>();
    h.step();
    EXPECT_TRUE(fonts._defaultFont);
    // Were both defaults the same font, the two lookups below would pass without any choice being
    // made.
    EXPECT_NE(fonts._defaultFont, fonts._arialFont);
    EXPECT_EQ(FontSelector::GetFont("EN"), fonts._defaultFont);
    EXPECT_EQ(FontSelector::GetFont("JA"), fonts._arialFont);
}

TEST_F(FontSelectorTest, AnEmptyGameFontPublishesTheFallbackInItsPlace) {
    add([](FontSelector& f) { f._defaultFont = {}; });
    EXPECT_EQ(FontSelector::defaultFont.family, "Fallback");
    EXPECT_EQ(FontSelector::GetFont("EN").family, "Fallback");
}

TEST_F(FontSelectorTest, TheCurrentFontFollowsTheCurrentCode) {
    add();
    EXPECT_EQ(FontSelector::GetFont().family, "Game");
    Words::SetLocalization("KO");
    EXPECT_EQ(FontSelector::GetFont().family, "Fallback");
}

TEST_F(FontSelectorTest, PublishedFontsOutliveTheScene) {
    add();
    h.engine.registerScene("next", [](Scene&) {});
    h.engine.loadScene("next");
    // The builder of the next scene creates nothing, so no new selector publishes fonts in these
    // frames.
    h.step();
    h.step();
    ASSERT_EQ(h.engine.activeSceneName(), "next");
    EXPECT_EQ(FontSelector::GetFont("EN").family, "Game");
    EXPECT_EQ(FontSelector::GetFont("JA").family, "Fallback");
}

} // namespace
} // namespace wa
