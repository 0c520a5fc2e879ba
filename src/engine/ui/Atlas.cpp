/*
 * Packs reduced sprites and rasterised glyphs into one shared page, and gives large pictures a
 * texture of their own. Prepare opens a frame: it turns the page early if the missing sprites
 * would not fit, and reduces them in parallel. Of then returns a cached patch or makes it. When
 * the page is full it is renewed and its patches pass to `earlier`, from where those asked for
 * again are carried over until the next Prepare drops the rest.
 */
#include "engine/ui/Atlas.h"

#include <cstring>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Parallel.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestSharedSide = 800;
constexpr int kLargestSharedArea = 400 * 400;
constexpr std::size_t kMostPixelsApart = 12'000'000;
constexpr int kShelfStep = 8;
constexpr float kStepsPerPixel = 4;
// Must stay in falling order, as ReductionFor takes the first that fits.
constexpr int kReductions[] = {16, 12, 8, 6, 4, 3, 2};

int ReductionFor(Size source, Vec2 onScreen) {
  // The tighter axis decides: a 512x512 sprite shown at 100x60 has ratios 5.1 and 8.5, so it is
  // reduced by 4. Sizes below a pixel count as one, which also avoids dividing by zero.
  const Vec2 ratio = Vec2(source) / glm::max(onScreen, 1.0F);
  const auto* fit = std::ranges::find_if(kReductions, [&](int by) { return float(by) <= std::min(ratio.x, ratio.y); });
  return fit == std::end(kReductions) ? 1 : *fit;
}

// The rows of a decoded sprite, from the top.
struct Source {
  std::span<const std::uint8_t> pixels;
  Size size;
};

glm::u8vec4 PixelAt(const Source& source, Size at) {
  const std::uint8_t* p = &source.pixels[std::size_t(at.y * source.size.x + at.x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Weighted by alpha, so that clear pixels lend no colour.
glm::u8vec4 Average(const Source& source, Size from, Size to) {
  const Size size = source.size;
  // Callers may ask for an area that reaches past the picture, as Reduced does at its edges.
  from = glm::max(from, 0);
  to = glm::min(to, size);
  glm::ivec4 sum;
  for (int y = from.y; y < to.y; ++y) {
    const std::uint8_t* p = &source.pixels[std::size_t(y * size.x + from.x) * 4];
    // The fourth term adds the alpha itself, so `sum.a` is both the weight that the colours are
    // divided by and, over the area, the mean alpha.
    for (int x = from.x; x < to.x; ++x, p += 4) sum += glm::ivec4(p[0], p[1], p[2], 1) * int(p[3]);
  }
  if (sum.a == 0) return {};
  return {glm::ivec3(sum) / sum.a, sum.a / ((to.x - from.x) * (to.y - from.y))};
}

// A clear pixel takes the colour around it, which filtering mixes into the edge.
glm::u8vec4 Reduced(const Source& source, Size from, Size to) {
  const glm::u8vec4 pixel = to - from == Size(1) ? PixelAt(source, from) : Average(source, from, to);
  // Looks one pixel further on every side for a colour, but keeps alpha 0. If that area is clear
  // as well, the result is black and clear.
  return pixel.a > 0 ? pixel : glm::u8vec4(glm::u8vec3(Average(source, from - 1, to + 1)), 0);
}

}  // namespace

template <class F>
Atlas::Rimmed Atlas::Paint(Size inner, F pixelAt) {
  Rimmed picture{inner + 2};
  picture.pixels.reserve(std::size_t(picture.size.x) * picture.size.y);
  for (int y = -1; y <= inner.y; ++y) {
    // Clamping repeats the nearest edge pixel in a rim one pixel wide, so filtering at the edge
    // does not mix in a neighbour on the page. An inner size of 3x2 gives 5x4 pixels, and
    // `pixelAt` is never asked for a place outside.
    for (int x = -1; x <= inner.x; ++x) picture.pixels.push_back(pixelAt(glm::clamp(Size(x, y), Size(0), inner - 1)));
  }
  return picture;
}

const Patch& Atlas::White() {
  // Assigned after Insert returns, which matters because a turn of the page inside it resets
  // `white`.
  if (!white.texture) white = Insert(Paint({1, 1}, [](Size) { return Pixel(255); }));
  return white;
}

Atlas::SpriteKey Atlas::KeyOf(const Sprite& sprite, Vec2 pixelsOnScreen) {
  return {sprite.Name(), ReductionFor(sprite.PixelSize(), pixelsOnScreen)};
}

// As Reduce makes it.
Size Atlas::RimmedSize(const SpriteKey& key, const Sprite& sprite) {
  // Fits relies on this to foresee the space: 100x30 reduced by 8 is 12x3, and 14x5 with its rim.
  return glm::max(sprite.PixelSize() / key.second, 1) + 2;
}

bool Atlas::GoesApart(Size rimmed) {
  // Either limit is enough: 900x10 is too long and 500x400 too large, while 400x400 just stays on
  // the page.
  return std::max(rimmed.x, rimmed.y) > kLongestSharedSide || rimmed.x * rimmed.y > kLargestSharedArea;
}

// Uses no state of the atlas, which lets Prepare call it from several threads.
Atlas::Rimmed Atlas::Reduce(const Sprite& sprite, int reduction) {
  const Texture decoded = sprite.Decode();
  const Source source{decoded.Pixels(), decoded.Dimensions()};
  const Size full = source.size;
  const Size size = glm::max(full / reduction, 1);
  // Spreads the remainder over the picture instead of cutting it off: 100 pixels reduced to 12
  // give blocks from 0, 8, 16 and 25, so some are nine wide.
  const auto corner = [&](Size at) { return reduction == 1 ? at : at * full / size; };
  return Paint(size, [&](Size at) { return Reduced(source, corner(at), corner(at + 1)); });
}

const Patch& Atlas::Of(const Sprite& sprite, Vec2 pixelsOnScreen) {
  SpriteKey key = KeyOf(sprite, pixelsOnScreen);
  auto known = sprites.find(key);
  if (known == sprites.end()) {
    // Made before the map is touched, as making it may turn the page and empty `sprites`.
    Patch patch = Make(key, sprite);
    known = sprites.emplace(std::move(key), std::move(patch)).first;
  }
  // Only pictures apart are dropped for lack of use; those on the page go when it turns.
  if (known->second.texture != page) lastDrawnApart[known->first] = frame;
  return known->second;
}

Patch Atlas::Make(const SpriteKey& key, const Sprite& sprite) {
  const auto ready = prepared.find(key);
  // A picture from Prepare is used up by its first drawing; otherwise Place carries or reduces it.
  if (ready == prepared.end()) return Place(key, [&] { return Reduce(sprite, key.second); });
  Patch patch = Insert(ready->second);
  prepared.erase(ready);
  return patch;
}

const Patch& Atlas::Of(const Glyph& glyph, float size, float outline) {
  const auto sizeSteps = std::uint64_t(std::lround(size * glyph.scale * kStepsPerPixel));
  const auto outlineSteps = std::uint64_t(std::lround(outline * kStepsPerPixel));
  // Size takes the bits from 48, outline those from 32, the glyph's index those from 4 and the
  // face the lowest four, so a face must stay below 16. Sizes are rounded to quarter pixels: at
  // scale 1, 20 and 20.1 both give 80 steps and share a picture.
  const std::uint64_t key = sizeSteps << 48 | outlineSteps << 32 | glyph.index << 4 | unsigned(glyph.face);
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  std::optional<Rect> pen;
  Patch patch = Place(key, [&] {
    const GlyphPicture ink = fonts.Rasterise(glyph, size, outline);
    const Vec2 bottomLeft(ink.offset.x, ink.offset.y - ink.size.y);
    // Widened by the clear border that is painted around the ink below, so the quad covers it. Ink
    // of 10x12 fills 12x14, and Paint adds its rim outside that.
    pen = {bottomLeft - 1.0F, bottomLeft + Vec2(ink.size) + 1.0F};
    return Paint(ink.size + 2, [&](Size at) {
      const bool inked = at.x > 0 && at.y > 0 && at.x <= ink.size.x && at.y <= ink.size.y;
      return Pixel(255, 255, 255, inked ? ink.coverage[(at.y - 1) * ink.size.x + at.x - 1] : 0);
    });
  });
  // Set only if the glyph was rasterised now; a carried patch brings its own from Place.
  if (pen) patch.aroundPen = *pen;
  return glyphs[key] = std::move(patch);
}

void Atlas::Prepare(std::span<const SpriteRequest> requests) {
  ++frame;
  DropIdlePicturesApart();
  earlier = {};
  prepared.clear();
  std::vector<std::pair<SpriteKey, Sprite>> missing;
  for (const auto& [sprite, pixelsOnScreen] : requests) {
    SpriteKey key = KeyOf(sprite, pixelsOnScreen);
    const auto same = [&](const auto& entry) { return entry.first == key; };
    if (!sprites.contains(key) && std::ranges::none_of(missing, same)) missing.emplace_back(std::move(key), sprite);
  }
  // Turning here spares a turn in the middle of drawing. Glyphs are not counted, so Reserve may
  // still have to turn later.
  if (page && !Fits(missing)) TurnPage();
  if (missing.size() < 2) return;  // one alone gains nothing from another thread
  std::vector<std::optional<Rimmed>> pictures(missing.size());
  ParallelFor(int(missing.size()), [&](int i) {
    try {
      // Each call writes only its own slot, so no lock is needed; `prepared` is filled afterwards
      // on the calling thread.
      pictures[i] = Reduce(missing[i].second, missing[i].first.second);
    } catch (const EngineError&) {
      // Of reads it again, and fails in the call of the widget that draws it.
    }
  });
  for (std::size_t i = 0; i < missing.size(); ++i) {
    if (pictures[i]) prepared.emplace(std::move(missing[i].first), std::move(*pictures[i]));
  }
}

void Atlas::DropIdlePicturesApart() {
  std::erase_if(lastDrawnApart, [&](const auto& entry) {
    if (frame - entry.second <= kFramesKeptApart) return false;
    // The note outlives a turn of the page, after which the sprite may be gone from the map; then
    // only the note is removed.
    if (const auto sprite = sprites.find(entry.first); sprite != sprites.end() && sprite->second.texture != page) {
      const Size size = sprite->second.texture->Dimensions();
      pixelsApart -= std::min(pixelsApart, std::size_t(size.x) * size.y);
      sprites.erase(sprite);
    }
    return true;
  });
}

Patch Atlas::PatchAt(const std::shared_ptr<const Texture>& texture, Size corner, Size rimmed, bool opaque) {
  // Leaves the rim out, and puts the lower row in `min.y`, as rows count from the top. Carry
  // reverses this sum, so the two must change together.
  const Vec2 topLeft = Vec2(corner + 1) / Vec2(texture->Dimensions());
  const Vec2 bottomRight = Vec2(corner + rimmed - 1) / Vec2(texture->Dimensions());
  return {texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, opaque};
}

Patch Atlas::Write(const std::shared_ptr<Texture>& texture, Size corner, const Rimmed& picture) {
  texture->Write(corner, picture.size, {&picture.pixels[0][0], picture.pixels.size() * sizeof(Pixel)});
  const bool opaque = std::ranges::all_of(picture.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
  return PatchAt(texture, corner, picture.size, opaque);
}

Patch Atlas::Insert(const Rimmed& picture) {
  // Turning also bounds the pictures apart: those not asked for again are let go, and the count
  // restarts.
  if (!page || pixelsApart > kMostPixelsApart) TurnPage();
  if (GoesApart(picture.size)) {
    pixelsApart += picture.pixels.size();
    return Write(std::make_shared<Texture>(picture.size, Texture::Format::Rgba), {}, picture);
  }
  const Size corner = Reserve(picture.size);
  return Write(page, corner, picture);
}

std::optional<Size> Atlas::FindRoom(Shelves& shelves, Size size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (glm::ivec3& shelf : shelves) {
    // Heights are rounded up to 8, and a shelf may be at most half as high again: a picture 30
    // high needs 32 and accepts shelves up to 48.
    const bool suits = shelf.z >= height && shelf.z <= height * 3 / 2;
    if (suits && shelf.x + size.x <= kPageSide) return Size(std::exchange(shelf.x, shelf.x + size.x), shelf.y);
  }
  const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().z;
  if (top + height > kPageSide) return std::nullopt;
  shelves.emplace_back(size.x, top, height);
  return Size(0, top);
}

Size Atlas::Reserve(Size size) {
  if (const auto room = FindRoom(shelves, size)) return *room;
  TurnPage();
  // Ends after one turn, since an empty page has room for whatever GoesApart leaves to it.
  return Reserve(size);
}

// Whether the page has room for all of them, as they would be placed.
bool Atlas::Fits(std::span<const std::pair<SpriteKey, Sprite>> missing) const {
  // Works on a copy, so the trial reserves nothing.
  Shelves trial = shelves;
  return std::ranges::all_of(missing, [&](const auto& entry) {
    const Size size = RimmedSize(entry.first, entry.second);
    return GoesApart(size) || FindRoom(trial, size).has_value();
  });
}

// From the old page, or anew.
template <class Key, class F>
Patch Atlas::Place(const Key& key, F make) {
  const auto& known = [&]() -> const auto& {
    if constexpr (std::is_same_v<Key, SpriteKey>)
      return earlier.sprites;
    else
      return earlier.glyphs;
  }
  ();
  const auto carried = known.find(key);
  if (carried == known.end()) return Insert(make());
  // A copy, because Carry may turn the page, which replaces `earlier` and the entry in it.
  const Patch old = carried->second;
  if (old.texture != page) {  // a picture of its own, which is kept as it is
    pixelsApart += std::size_t(old.texture->Dimensions().x) * old.texture->Dimensions().y;
    return old;
  }
  Patch patch = Carry(old);
  patch.aroundPen = old.aroundPen;
  return patch;
}

// A patch of the page before its turn, rim included, taken to a new place: its rows if no driver has them yet, or else
// a copy within the driver's, which still holds the page as it was until it is next given what has changed.
Patch Atlas::Carry(const Patch& old) {
  const Size side = page->Dimensions();
  // Gets back the corner and size from the rimless span: on a page of 2048, 101/2048 to 133/2048
  // gives corner 100 and width 34. Rounding absorbs the float error.
  const Size corner = Size(glm::round(Vec2(old.uv.min.x, old.uv.max.y) * Vec2(side))) - 1;
  const Size rimmed = Size(glm::round(Vec2(old.uv.max.x, old.uv.min.y) * Vec2(side))) + 1 - corner;
  if (const auto held = earlier.written.find({corner.x, corner.y}); held != earlier.written.end()) {
    const Texture::Written& written = earlier.held.written[held->second];
    Rimmed picture{rimmed, std::vector<Pixel>(written.rows.size() / sizeof(Pixel))};
    // Copied out before Insert, which may turn the page and replace the rows held in `earlier`.
    std::memcpy(&picture.pixels[0][0], written.rows.data(), written.rows.size());
    return Insert(picture);
  }
  const auto moved = earlier.moved.find({corner.x, corner.y});
  // A patch already moved since the driver was last given changes is not yet at `corner` there, so
  // it is copied from where that move began.
  const Size from = moved != earlier.moved.end() ? moved->second : corner;
  const Size to = Reserve(rimmed);
  page->Move({from, to, rimmed});
  return PatchAt(page, to, rimmed, old.opaque);
}

// The rest of the frame copies from what the page held.
void Atlas::TurnPage() {
  if (page) {
    // Renew keeps the same Texture object, so old patches still compare equal to `page`; that is
    // how Place tells them from pictures apart.
    earlier = {page->Renew(), {}, {}, std::move(sprites), std::move(glyphs)};
    for (std::size_t i = 0; i < earlier.held.written.size(); ++i) {
      const Size corner = earlier.held.written[i].corner;
      earlier.written[{corner.x, corner.y}] = i;
    }
    for (const Texture::Moved& move : earlier.held.moved) earlier.moved[{move.to.x, move.to.y}] = move.from;
    ++turns;
  } else {
    page = std::make_shared<Texture>(Size(kPageSide), Texture::Format::Rgba);
  }
  shelves.clear();
  sprites.clear();
  glyphs.clear();
  white = {};
  // Place adds back the pictures apart that are still in use.
  pixelsApart = 0;
}

}  // namespace engine
