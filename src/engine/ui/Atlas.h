#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/ui/Fonts.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A part of a texture. `uv.min` belongs to the picture's bottom left corner.
struct Patch {
  TexturePtr texture;
  Rect uv{{0, 1}, {1, 0}};
  bool opaque = false;
  Rect aroundPen;  // a glyph's place, in pixels
};

// A sprite that a widget is about to draw, at its size on screen.
struct SpriteRequest {
  Sprite sprite;
  Vec2 pixelsOnScreen;
};

// Gathers sprites and glyphs in one texture as they are first drawn, each at about the size that it has on screen, so
// that most of a screen is one draw call and needs no mipmaps. A full page is turned: it starts empty, and what is
// drawn after is copied from what it held until the next Prepare. It stays one texture, whose storage the driver keeps;
// the pixels are held only there, and a copy is made within it.
class Atlas {
 public:
  // A sprite too big for the page has a texture of its own, which it keeps while it is drawn and for so many frames
  // after: a screen that shows it again soon finds it, and one that is left does not hold on to its megabytes.
  static constexpr int kFramesKeptApart = 240;

  explicit Atlas(Fonts& fonts) : fonts(fonts) {}

  // Each stays valid until the next call.
  const Patch& White();
  const Patch& Of(const Sprite& sprite, Vec2 pixelsOnScreen);
  const Patch& Of(const Glyph& glyph, float size, float outline);

  // Decodes and reduces, on all cores, those sprites that are not on the page yet, so that the frame which first shows
  // a screen does not do it one after another. What the next Of calls do not take is dropped at the next Prepare. If
  // they would not fit, the page turns now, before anything of the frame is drawn on it.
  void Prepare(std::span<const SpriteRequest> requests);
  // Grows with every turn of the page, which leaves what was drawn before it pointing at the wrong pixels.
  int Turns() const { return turns; }

 private:
  using Pixel = glm::u8vec4;
  // Rows from the top, with a rim of one pixel all round that keeps its neighbours from showing.
  struct Rimmed {
    Size size;
    std::vector<Pixel> pixels;
  };

  using SpriteKey = std::pair<std::string, int>;  // the name and the reduction
  using Shelves = std::vector<glm::ivec3>;        // the width in use, top and height
  using Corner = std::pair<int, int>;

  static SpriteKey KeyOf(const Sprite& sprite, Vec2 pixelsOnScreen);
  static Size RimmedSize(const SpriteKey& key, const Sprite& sprite);
  static bool GoesApart(Size rimmed);
  template <class F>
  static Rimmed Paint(Size inner, F pixelAt);
  static Rimmed Reduce(const Sprite& sprite, int reduction);
  static Patch PatchAt(const std::shared_ptr<const Texture>& texture, Size corner, Size rimmed, bool opaque);
  static Patch Write(const std::shared_ptr<Texture>& texture, Size corner, const Rimmed& picture);
  static std::optional<Size> FindRoom(Shelves& shelves, Size size);
  bool Fits(std::span<const std::pair<SpriteKey, Sprite>> missing) const;
  Patch Make(const SpriteKey& key, const Sprite& sprite);
  void DropIdlePicturesApart();
  template <class Key, class F>
  Patch Place(const Key& key, F make);
  Patch Carry(const Patch& old);
  Patch Insert(const Rimmed& picture);
  Size Reserve(Size size);
  void TurnPage();

  Fonts& fonts;
  std::shared_ptr<Texture> page;
  Shelves shelves;
  std::map<SpriteKey, Patch> sprites;
  std::map<SpriteKey, Rimmed> prepared;
  std::unordered_map<std::uint64_t, Patch> glyphs;
  // What the page showed before its last turn: pixels that no driver has taken yet, those moved within it, and where
  // each was.
  struct Earlier {
    Texture::Changes held;
    std::map<Corner, std::size_t> written;  // by corner, the index in `held`
    std::map<Corner, Size> moved;           // from where, by where it went
    std::map<SpriteKey, Patch> sprites;
    std::unordered_map<std::uint64_t, Patch> glyphs;
  } earlier;
  Patch white;
  std::size_t pixelsApart = 0;              // of sprites too big for the page
  std::map<SpriteKey, int> lastDrawnApart;  // the frame in which each of those was last drawn
  int frame = 0;                            // counted by Prepare
  int turns = 0;
};

}  // namespace engine
