#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fonts.h"

namespace engine {

// All that decides where the glyphs of a text go.
struct Lettering {
  std::string text;  // UTF-8
  Font font = Font::Body;
  CjkStyle cjkStyle = CjkStyle::SimplifiedChinese;
  float size = 0;
  float minSize = 0;
  float spacing = 0;  // between letters, in font sizes
  float lineHeight = 0;
  bool wrap = false;

  bool operator==(const Lettering&) const = default;
};

struct TextLine {
  std::u32string characters;
  float width = 0;
};

struct TextBlock {
  std::vector<TextLine> lines;
  float size = 0;  // after shrinking
  Vec2 extent;
  bool overflows = false;  // too big for its box, or a word had to be cut in two
};

// A malformed sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

// At the largest size that fits the box, of which a side of 0 sets no limit.
TextBlock Typeset(Fonts& fonts, const Lettering& lettering, Vec2 box);

}  // namespace engine
