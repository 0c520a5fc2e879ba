/*
 * Finds the typeface that has a character and turns its glyph into a coverage picture through
 * FreeType. Find caches what Search picks from a chain of faces, and Rasterise works from the
 * face, index and scale kept in that Glyph. Both get their faces from Library, which keeps them
 * open once loaded.
 */
#include "engine/ui/Fonts.h"

#include <array>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "engine/core/Error.h"

namespace engine {
namespace {

struct FaceFile {
  const char* path;
  int index;
};

// In the order of Font, then of CjkStyle.
constexpr FaceFile kFaces[] = {{FONT_BODY, 0}, {FONT_BOLD, 0}, {FONT_DISPLAY, 0},
                               {FONT_CJK, 2},  {FONT_CJK, 3},  {FONT_CJK, 0}};
// Must equal the number of Font values, since Search adds the CjkStyle to it.
constexpr int kFirstCjkFace = 3;
// Ideographs fill their square, and would tower over capitals of the same size.
constexpr float kCjkScale = 0.94F;
constexpr float kCjkScaleInDisplay = 0.8F;
constexpr float kFixedOne = 64;

GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphPicture picture{Size(bitmap.width, bitmap.rows), Size(glyph.left, glyph.top)};
  for (int row = 0; row < picture.size.y; ++row) {
    // Copied row by row, because the pitch can differ from the width.
    const auto* start = bitmap.buffer + row * bitmap.pitch;
    picture.coverage.insert(picture.coverage.end(), start, start + bitmap.width);
  }
  return picture;
}

}  // namespace

class Fonts::Library {
 public:
  Library() {
    if (FT_Init_FreeType(&handle) != 0 || FT_Stroker_New(handle, &stroker) != 0) Fail("cannot start FreeType");
  }
  Library(const Library&) = delete;
  ~Library() {
    // The stroker must go before its library, which then frees the open faces itself.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(handle);
  }

  // FreeType maps the file, so only the pages in use take memory.
  FT_Face Face(int number) {
    const FaceFile& file = kFaces[number];
    if (!faces[number] && FT_New_Face(handle, file.path, file.index, &faces[number]) != 0) {
      Fail("cannot read the font {}", file.path);
    }
    return faces[number];
  }

  void Fatten(FT_Glyph& shape, float pixels) {
    FT_Stroker_Set(stroker, std::lround(pixels * kFixedOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone, once filled, is the whole glyph grown all round. It replaces
    // `shape`, and the old one is freed.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
  }

 private:
  FT_Library handle = nullptr;
  FT_Stroker stroker = nullptr;
  std::array<FT_Face, std::size(kFaces)> faces{};
};

Fonts::Fonts() : library(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

const Glyph& Fonts::Find(Font font, char32_t character) {
  // With the style in the key, a change of style needs no flush. 'A' (65) in Bold and Japanese
  // gives 65 * 16 + 1 * 4 + 2 = 1046.
  const std::uint32_t key = character << 4 | unsigned(font) << 2 | unsigned(cjkStyle);
  const auto known = glyphs.find(key);
  return known != glyphs.end() ? known->second : glyphs.emplace(key, Search(font, character)).first->second;
}

Glyph Fonts::Search(Font font, char32_t character) {
  Glyph glyph;
  // When no face has the character, the loop ends on the CJK face with index 0.
  for (const int face : {int(font), int(Font::Bold), kFirstCjkFace + int(cjkStyle)}) {
    glyph = {face, FT_Get_Char_Index(library->Face(face), character)};
    if (glyph.index != 0) break;
  }
  if (glyph.face >= kFirstCjkFace) glyph.scale = font == Font::Display ? kCjkScaleInDisplay : kCjkScale;
  const FT_Face face = library->Face(glyph.face);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
  glyph.advance = glyph.scale * float(advance) / float(face->units_per_EM);
  return glyph;
}

GlyphPicture Fonts::Rasterise(const Glyph& glyph, float size, float outline) {
  const FT_Face face = library->Face(glyph.face);
  FT_Glyph shape = nullptr;
  // Zero resolutions mean 72 dpi, which makes a point a pixel: size 20 at scale 0.94 is 1203
  // sixty-fourths. Embedded bitmaps are refused, since Fatten needs an outline.
  if (FT_Set_Char_Size(face, 0, std::lround(size * glyph.scale * kFixedOne), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    Fail("cannot draw glyph {} of the font {}", glyph.index, kFaces[glyph.face].path);
  }
  if (outline > 0) library->Fatten(shape, outline);
  // On success the bitmap replaces the shape; on failure the shape stays and the picture is empty.
  // Either way one glyph is left to free.
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  GlyphPicture picture = drawn ? PictureOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphPicture{};
  FT_Done_Glyph(shape);
  return picture;
}

}  // namespace engine
