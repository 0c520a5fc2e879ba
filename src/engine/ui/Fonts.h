#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

NAMED_ENUM(Font, Body, Bold, Display);
// Whose shapes the characters take that these three share.
enum class CjkStyle { SimplifiedChinese, TraditionalChinese, Japanese };

struct Glyph {
  int face = 0;
  unsigned index = 0;  // 0: no face has it
  float scale = 1;     // evens out the size of a fallback face
  float advance = 0;   // in font sizes
};

struct GlyphPicture {
  Size size;
  Size offset;  // of the top left corner from the pen, y up
  std::vector<std::uint8_t> coverage;
};

// The typefaces, each opened when first needed. A character that a font lacks comes from the next that has it.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  const Glyph& Find(Font font, char32_t character);
  // Both lengths are pixels; `outline` fattens the glyph all round.
  GlyphPicture Rasterise(const Glyph& glyph, float size, float outline);

  CjkStyle cjkStyle = CjkStyle::SimplifiedChinese;

 private:
  class Library;

  Glyph Search(Font font, char32_t character);

  std::unique_ptr<Library> library;
  std::unordered_map<std::uint32_t, Glyph> glyphs;
};

}  // namespace engine
