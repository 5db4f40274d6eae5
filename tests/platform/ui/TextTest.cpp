/*
 * Lays out labels in many languages and checks which font faces supply the glyphs, where lines
 * break and how they are aligned, and when a layout is redone. A test sets a label's text and
 * properties, steps a frame, and then reads the layout result with its glyphs, size and count of
 * missing characters. Texts come from the samples below and from the game's word tables, read from
 * the source tree. Changes to a label show in its layout after the next step, so the tests step
 * before they read.
 */
#include "UiTestKit.h"
#include "support/GlyphInk.h"

#include "platform/ui/Label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <map>
#include <string>

namespace wa::test {
namespace {

using Text = UiFixture;

// A word table's "'key' = 'value'" lines, key to value; empty when it is absent.
std::map<std::string, std::string> wordTable(const std::string& code) {
    std::ifstream in(std::string(WA_SOURCE_DIR) + "/resources/WORDS/" + code + ".txt");
    std::map<std::string, std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // For 'all' = 'x' the separator starts at 4, so the key is the 3 characters from 1, and
        // the value starts at 9, just past the 5 separator characters. Searching for the closing
        // quote from the right keeps apostrophes inside a value.
        const auto eq = line.find("' = '");
        const auto end = line.rfind('\'');
        // An empty value has its closing quote at eq + 5 and is skipped, as are lines without the
        // pattern. If a key repeats, the first value stays.
        if (line.starts_with('\'') && eq != std::string::npos && end > eq + 5)
            words.emplace(line.substr(1, eq - 1), line.substr(eq + 5, end - eq - 5));
    }
    return words;
}

// Every value of a word table, a line each.
std::string wordTableText(const std::string& code) {
    // The lines come in key order, since the table is a sorted map.
    std::string all;
    for (const auto& [key, value] : wordTable(code))
        all += value + "\n";
    return all;
}

// The samples use letters particular to each language, so a face without them shows up as missing
// glyphs. The code serves as label language, object name and word table name.
const std::map<std::string, std::string> kSamples = {
    {"EN", "Destroy 10 enemies to open the next arena!"},
    {"DE", "Zerstöre Gegner, öffne die Arena — Größe, Übung, Straße"},
    {"IT", "Più città, perché è già così"},
    {"ES", "¿Dónde está el garaje? ¡Año, niño, acción!"},
    {"PT", "Ação, coração, você não está só"},
    {"PL", "Zażółć gęślą jaźń — łódź, źrebię"},
    {"FR", "Où êtes-vous ? Ça coûte cher, cœur"},
    {"ZH", "摧毁敌人以开启下一个竞技场。设置、排行榜、每日奖励"},
    {"JA", "次のアリーナを開くには敵を倒してください。直角、設定"},
    {"RU", "Уничтожь врагов, чтобы открыть арену! Ёжик, съешь щей"},
    {"KO", "다음 경기장을 열려면 적을 파괴하세요. 설정, 순위표"},
    {"TR", "Düşmanları yok et, şimdi ığdır çiğ şöğüş İstanbul"},
    {"DA", "Ødelæg fjender, åbn næste arena — blåbærgrød"},
    {"NB", "Ødelegg fiender, åpne neste arena — blåbærsyltetøy"},
};

TEST_F(Text, EveryLanguageShapesWithoutMissingGlyphs) {
    for (const auto& [code, sample] : kSamples) {
        GameObject& o = make(code.c_str());
        auto& label = o.addComponent<Label>();
        label.setLanguage(code);
        // The sample is there even if the word table is absent and adds nothing.
        label.setText(sample + "\n" + wordTableText(code));
        label.setMaxWidth(600);
    }
    step();
    for (const auto& [code, sample] : kSamples) {
        const Label* label = h.scene().find(code)->getComponent<Label>();
        const TextLayoutResult& r = label->layout();
        // size() counts bytes, and a UTF-8 character takes at most four, so a quarter of it is a
        // low estimate of the characters. It stops an empty layout from passing the checks below.
        ASSERT_GT(r.glyphs.size(), sample.size() / 4) << code;
        // Checked in two ways: the layout's own count, and glyph index 0, which fonts keep for
        // characters they lack.
        EXPECT_EQ(r.missing, 0) << code;
        for (const TextGlyph& g : r.glyphs)
            EXPECT_NE(g.glyph, 0u) << code;
    }
}

TEST_F(Text, HanCharactersTakeTheFaceOfTheLabelsLanguage) {
    // The same character drawn by the Japanese, Chinese and Korean faces.
    const std::map<std::string, std::string> wantFamily = {
        {"JA", "Noto Sans CJK JP"}, {"ZH", "Noto Sans CJK SC"}, {"KO", "Noto Sans CJK KR"}};
    for (const auto& [code, family] : wantFamily) {
        GameObject& o = make(code.c_str());
        auto& label = o.addComponent<Label>();
        label.setLanguage(code);
        // Unicode gives this character one code point for the three languages, so the text alone
        // cannot tell which face is wanted.
        label.setText("直");
    }
    step();
    for (const auto& [code, family] : wantFamily) {
        const TextLayoutResult& r = h.scene().find(code)->getComponent<Label>()->layout();
        // Fatal, because the next line reads the first glyph.
        ASSERT_EQ(r.glyphs.size(), 1u);
        EXPECT_EQ(std::string(ui.fonts().face(r.glyphs[0].face).face->family_name), family) << code;
    }
}

TEST_F(Text, LabelsWithoutALanguageTakeTheInterfaceLanguage) {
    GameObject& o = make("o");
    auto& label = o.addComponent<Label>();
    label.setText("直");
    // Reads the layout anew at each call. at(0) throws on an empty layout instead of reading past
    // its end.
    auto familyDrawn = [&] { return familyOf(ui, label.layout().glyphs.at(0)); };
    for (const auto& [code, family] : std::map<std::string, std::string>{
             {"JA", "Noto Sans CJK JP"}, {"ZH", "Noto Sans CJK SC"}, {"KO", "Noto Sans CJK KR"}}) {
        // The label itself is not touched between rounds, so the change of interface language must
        // cause the new layout.
        ui.setLanguage(code);
        step();
        EXPECT_EQ(familyDrawn(), family) << code;
    }
    // The map is sorted, so the loop ended with ZH. A Japanese face can now come only from the
    // label's own setting.
    label.setLanguage("JA"); // a label's own language wins
    step();
    EXPECT_EQ(familyDrawn(), "Noto Sans CJK JP");
}

TEST_F(Text, CjkWordsHaveInkWhereABoxIsHollowThoughTheFontsFallbacksStopShort) {
    // fontconfig lists the CJK faces after the first eight fallbacks of this face, and the
    // labels name no language that would bring one in: each glyph is looked up on its own.
    const Font italic{"DejaVu Sans:italic"};
    const std::vector<std::string> codes = {"JA", "ZH", "KO"};
    for (const std::string& code : codes) {
        const auto words = wordTable(code);
        for (const char* key : {"gameover", "killInfo", "deathInfo", "bonus", "all"}) {
            auto& label = make((code + key).c_str()).addComponent<Label>();
            label.setFont(italic);
            // at() throws if the table or the key is absent, so the test cannot pass without its
            // words.
            label.setText(words.at(key));
        }
    }
    step();
    for (const std::string& code : codes)
        for (const char* key : {"gameover", "killInfo", "deathInfo", "bonus", "all"}) {
            const TextLayoutResult& r = h.scene().find(code + key)->getComponent<Label>()->layout();
            // An empty layout would pass the checks below without testing anything.
            ASSERT_FALSE(r.glyphs.empty()) << code << " " << key;
            EXPECT_EQ(r.missing, 0) << code << " " << key;
            for (const TextGlyph& g : r.glyphs) {
                if (g.max.x <= g.min.x) continue; // a space
                // A placeholder box is an outline with an empty middle, while a drawn character
                // leaves ink there. This looks at the drawn glyph and does not rely on the missing
                // count alone.
                EXPECT_GT(inkInsideTheBox(ui, g), 0) << code << " " << key;
            }
        }
}

TEST_F(Text, WrapsAtSpacesAndBetweenCjkCharactersWithinTheWidth) {
    GameObject& en = make("en");
    auto& a = en.addComponent<Label>();
    a.setText("The quick brown fox jumps over the lazy dog again and again");
    a.setMaxWidth(220);
    GameObject& ja = make("ja");
    auto& b = ja.addComponent<Label>();
    b.setLanguage("JA");
    // Without spaces in the text, lines can fit the width only by breaking between characters.
    b.setText("次のアリーナを開くには敵を倒してください");
    b.setMaxWidth(150);
    step();
    for (const Label* l : {&a, &b}) {
        const TextLayoutResult& r = l->layout();
        EXPECT_GT(r.size.y, 2.5f * r.lineHeight); // at least three lines
        for (const TextGlyph& g : r.glyphs)
            EXPECT_LE(g.max.x, l->maxWidth() + 0.5f);
    }
    EXPECT_EQ(a.width(), 220); // a wrapped block is as wide as its wrapping width
}

TEST_F(Text, AlignmentPlacesLinesInTheBlock) {
    GameObject& o = make("o");
    auto& l = o.addComponent<Label>();
    // The first line sets the width of the block, and the short second line shows where the
    // alignment puts it.
    l.setText("wide line here\nab");
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        l.setAlignment(align);
        step();
        const TextLayoutResult& r = l.layout();
        float lastLineMin = 1e9f, lastLineMax = -1e9f;
        // The last two glyphs are the "a" and "b" of the second line.
        for (std::size_t i = r.glyphs.size() - 2; i < r.glyphs.size(); ++i) {
            lastLineMin = std::min(lastLineMin, r.glyphs[i].min.x);
            lastLineMax = std::max(lastLineMax, r.glyphs[i].max.x);
        }
        // The block runs from 0 to its width, so these are the free spaces on either side of the
        // short line. The margin of 3 below allows for blank space around the glyphs themselves.
        const float leftGap = lastLineMin, rightGap = r.size.x - lastLineMax;
        if (align == TextAlign::Left) {
            EXPECT_LT(leftGap, 3);
        } else if (align == TextAlign::Right) {
            EXPECT_LT(rightGap, 3);
        } else {
            EXPECT_NEAR(leftGap, rightGap, 3);
        }
    }
}

TEST_F(Text, UnchangedTextIsNotLaidOutAgain) {
    GameObject& o = make("o");
    auto& l = o.addComponent<Label>();
    l.setText("00:90");
    step();
    // Later counts are compared with this one, so it does not matter how many layouts the first
    // frame took.
    const int once = l.layoutCount();
    for (int i = 0; i < 10; ++i) {
        l.setText("00:90"); // the clock writes every frame; the text stays the same
        step();
    }
    EXPECT_EQ(l.layoutCount(), once);
    // One changed character must cost exactly one new layout.
    l.setText("00:89");
    step();
    EXPECT_EQ(l.layoutCount(), once + 1);
    root.camera()->setScreenSize(1920, 1080); // sharper glyphs at the new pixel size
    step();
    EXPECT_EQ(l.layoutCount(), once + 2);
}

TEST_F(Text, MalformedUtf8NeverBreaksLayout) {
    GameObject& o = make("o");
    auto& l = o.addComponent<Label>();
    // The bytes ff and fe cannot occur in UTF-8, and e3 81 is a three-byte sequence cut after two.
    // The eight letters around them must still give glyphs.
    l.setText(std::string("ok \xff\xfe bad \xe3\x81 cut", 17));
    step();
    EXPECT_GT(l.layout().glyphs.size(), 5u);
}

} // namespace
} // namespace wa::test
