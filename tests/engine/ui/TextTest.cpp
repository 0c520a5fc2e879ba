/*
 * Drives text layout with mixed scripts and checks the broken lines, the fitted size, the missing
 * glyphs and the decoded characters. Two tests hand a string or glyph straight to the font code.
 * The others build a Text from JSON and also read the interface's list of text faults.
 */
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using UiText = InterfaceTest;

TEST_F(UiText, LinesBreakByTheRulesOfEachScript) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::u32string> lines;
  };
  // At size 20 four ideographs fill a width of 80, yet 守住防线 is not kept whole: 。 may not open a
  // line, so 线 goes down with it. An opening bracket likewise may not end one.
  const Case cases[] = {
      {"hold the line\n\nnow", 75, {U"hold the", U"line", U"", U"now"}},
      {"Bien joué !", 76, {U"Bien", U"joué !"}},
      {"Держи оборону", 100, {U"Держи", U"оборону"}},
      {"守住防线。快跑", 80, {U"守住防", U"线。快跑"}},
      {"武器は「ショットガン」", 80, {U"武器は", U"「ショッ", U"トガン」"}},
      {"町にこれ以上の銃はない。", 160, {U"町にこれ以上の", U"銃はない。"}},
      {"hold the line or it", 120, {U"hold the line", U"or it"}},
  };
  Fonts fonts;
  for (const auto& [text, width, expected] : cases) {
    // With minSize equal to size, shrinking cannot hide a wrong break.
    const TextBlock block = Typeset(fonts, {.text = text, .size = 20, .minSize = 20, .wrap = true}, {width, 0});
    std::vector<std::u32string> lines;
    for (const TextLine& line : block.lines) lines.push_back(line.characters);
    EXPECT_EQ(lines, expected) << text;
    EXPECT_FALSE(block.overflows) << text;
  }
}

TEST_F(UiText, ShrinksBeforeItCutsAWordAndReportsWhatStillDoesNotFit) {
  const auto text =
      Show(R"({"UiRect": {"size": [150, 90]}, "Text": {"text": "Боеприпасы", "size": 40, "wrap": true}})")->Get<Text>();
  EXPECT_EQ(text->Block().lines.size(), 1U);
  EXPECT_TRUE(Interface::Get().TextFaults().empty());
  text->Set(std::string(200, 'm'));
  // The JSON names no smallest size, so 18 is the default floor.
  EXPECT_EQ(text->Block().size, 18);
  EXPECT_EQ(Interface::Get().TextFaults().size(), 1U);
}

TEST_F(UiText, EveryFontHasAllSixLanguagesAndSaysWhatItLacks) {
  const auto text = Show(R"({"Text": {"text": "Œuvre Ёжик № 完美一击 關卡 ステージ 😀"}})")->Get<Text>();
  for (const Font font : {Font::Body, Font::Bold, Font::Display}) {
    text->font = font;
    EXPECT_EQ(text->MissingGlyphs(), U"😀");
  }
  // Three fonts lacked the glyph, but the fault is listed once.
  EXPECT_EQ(Interface::Get().TextFaults(), std::vector<std::string>{"Camera/Main/Root: no glyph for U+1F600"});
  EXPECT_EQ(DecodeUtf8("a\xE5\xAEz\x80"), U"a\uFFFDz\uFFFD");
}

TEST_F(UiText, SharedIdeographsTakeTheShapesOfTheLanguage) {
  Fonts fonts;
  const auto chinese = fonts.Rasterise(fonts.Find(Font::Body, U'直'), 32, 0);
  fonts.cjkStyle = CjkStyle::Japanese;
  EXPECT_NE(fonts.Rasterise(fonts.Find(Font::Body, U'直'), 32, 0).coverage, chinese.coverage);
}

}  // namespace
}  // namespace engine
