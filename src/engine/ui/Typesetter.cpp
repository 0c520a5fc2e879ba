/*
 * Breaks text into lines and shrinks it to fit a box. Typeset decodes the UTF-8, then tries one
 * size after another, each with a fresh Setter that splits at newlines, wraps and measures.
 * `overflows` drives that loop: a side that is too long or a word cut in two asks for a smaller
 * size. A block that fits goes through Balanced, which may narrow the lines to fill out the last
 * one.
 */
#include "engine/ui/Typesetter.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kTolerance = 0.05F;
constexpr float kShrinkStep = 0.95F;
constexpr float kStubShare = 0.3F;  // of the widest line
constexpr std::u32string_view kNeverStartsLine =
    U" !%),.:;?]»…、。々〉》」』】〕！％），．：；？～ー・”’ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kEndsPhrase = U" 、。！：？";
constexpr std::u32string_view kNeverEndsLine = U"([«〈《「『【〔（“‘";

// Takes in kana and full-width forms. Hangul syllables lie outside both ranges, so Korean wraps at
// its spaces.
bool IsCjk(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFFEF); }

// `at` must be above 0. A space never starts a line, so a run of spaces stays on the line before,
// and an opening bracket holds on to what follows even across spaces.
bool MayBreakBefore(std::u32string_view text, size_t at) {
  const char32_t before = text[at - 1];
  const size_t lastInk = text.find_last_not_of(U' ', at - 1);
  if (lastInk == text.npos || kNeverEndsLine.find(text[lastInk]) != text.npos) return false;
  if (kNeverStartsLine.find(text[at]) != text.npos) return false;
  return before == U' ' || before == U'-' || IsCjk(before) || IsCjk(text[at]);
}

bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }

// Japanese has no spaces, but its phrases end in hiragana or punctuation, and the next seldom begins with hiragana.
bool StartsPhrase(std::u32string_view text, size_t at) {
  const char32_t before = text[at - 1];
  return kEndsPhrase.find(before) != text.npos || (IsHiragana(before) && !IsHiragana(text[at]));
}

class Setter {
 public:
  Setter(Fonts& fonts, const Lettering& lettering, float size, Vec2 box)
      : fonts(fonts), lettering(lettering), box(box), block{.size = size} {}

  TextBlock Set(std::u32string_view text) {
    // The `<=` gives a trailing newline its empty line, so an "a" and a newline make two lines.
    // Empty text makes none.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
      const size_t end = std::min(text.find(U'\n', start), text.size());
      SetParagraph(text.substr(start, end - start));
      start = end + 1;
    }
    // Three lines at size 20 with a lineHeight of 1.2 make 20 * (1 + 2 * 1.2) = 68.
    if (!text.empty()) block.extent.y = block.size * (1 + float(block.lines.size() - 1) * lettering.lineHeight);
    for (const int axis : {0, 1}) block.overflows |= box[axis] > 0 && block.extent[axis] > box[axis] + kTolerance;
    return std::move(block);
  }

 private:
  float Advance(char32_t c) const { return (fonts.Find(lettering.font, c).advance + lettering.spacing) * block.size; }

  void SetParagraph(std::u32string_view text) {
    do {
      const size_t length = lettering.wrap && box.x > 0 ? LineLength(text) : text.size();
      AddLine(text.substr(0, length));
      text.remove_prefix(length);
    } while (!text.empty());
  }

  size_t LineLength(std::u32string_view text) {
    // Starts one gap short, since n letters have n - 1 gaps between them.
    float width = -lettering.spacing * block.size;
    const bool japanese = std::ranges::any_of(text, IsHiragana);
    size_t lastBreak = 0;
    size_t lastPhrase = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (i > 0 && MayBreakBefore(text, i)) lastBreak = i;
      if (japanese && i > 0 && lastBreak == i && StartsPhrase(text, i)) lastPhrase = i;
      width += Advance(text[i]);
      // The first character is taken even when it is too wide, or SetParagraph would never
      // advance. Trailing spaces cannot force a break, as AddLine drops them.
      if (i == 0 || text[i] == U' ' || width <= box.x + kTolerance) continue;
      block.overflows |= lastBreak == 0;
      // With i at 12, a phrase that starts at 5 is preferred to a later break, but one at 4 would
      // leave the line too empty.
      if (lastPhrase > i / 3) return lastPhrase;
      return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
  }

  void AddLine(std::u32string_view text) {
    TextLine line{std::u32string(text.substr(0, text.find_last_not_of(U' ') + 1))};
    for (const char32_t c : line.characters) line.width += Advance(c);
    if (!line.characters.empty()) line.width -= lettering.spacing * block.size;
    block.extent.x = std::max(block.extent.x, line.width);
    block.lines.push_back(std::move(line));
  }

  Fonts& fonts;
  const Lettering& lettering;
  Vec2 box;
  TextBlock block;
};

// Narrows the lines until the last is more than a stub, as far as that costs no further line.
TextBlock Balanced(Fonts& fonts, const Lettering& lettering, std::u32string_view text, TextBlock block) {
  if (text.find(U'\n') != text.npos) return block;
  while (block.lines.size() > 1 && block.lines.back().width < block.extent.x * kStubShare) {
    // The height needs no limit, because a different line count ends the loop anyway.
    TextBlock narrower = Setter(fonts, lettering, block.size, {block.extent.x - block.size / 2, 0}).Set(text);
    if (narrower.overflows || narrower.lines.size() != block.lines.size()) break;
    block = std::move(narrower);
  }
  return block;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = std::uint8_t(text[i++]);
    // The number of leading ones is the length of the sequence, 0 for ASCII. The bytes E3 81 82
    // give 3, then C1, then U+3042. A byte that does not continue the sequence is left for the
    // next round.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length);
    characters += sound ? character : kReplacement;
  }
  return characters;
}

TextBlock Typeset(Fonts& fonts, const Lettering& lettering, Vec2 box) {
  const std::u32string text = DecodeUtf8(lettering.text);
  const float smallest = std::max(lettering.minSize, 1.0F);
  // From 24 with a minSize of 18 it tries 24, 22, 20, 19 and 18. At the smallest size the block is
  // returned even if it overflows.
  for (float size = lettering.size;; size = std::max(smallest, std::floor(size * kShrinkStep))) {
    TextBlock block = Setter(fonts, lettering, size, box).Set(text);
    if (!block.overflows) return Balanced(fonts, lettering, text, std::move(block));
    if (size <= smallest) return block;
  }
}

}  // namespace engine
