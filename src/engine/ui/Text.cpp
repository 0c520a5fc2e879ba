/*
 * Draws a string with a vertical gradient, an outline and a shadow. Draw skips what is out of
 * sight, takes the block typeset for the current rectangle from BlockIn and paints it in up to
 * three DrawPass calls, back to front. BlockIn compares a fresh Lettering with the stored one, so
 * the fields can change at will and nothing has to be invalidated by hand. ContentSize uses the
 * same cache with a box of its own.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float kCapitalHeight = 0.71F;  // of the font size
constexpr float kLargestGlyph = 256;     // pixels
constexpr std::size_t kBlocksKept = 4;

// The pixels to a unit at which glyphs are made: exact for a text that is not scaled, else the next of a few steps.
float GlyphScale(const Surface& surface, float size) {
  constexpr float kStepsPerDoubling = 4;
  const float zoom = std::max(surface.placement.Scale() / surface.canvasScale, 0.5F);
  // A zoom of 1.1 gives 2^(1/4), about 1.19. The 0.01 holds a zoom that rounding left a hair above
  // 1 at exactly 1. With so few steps, a text whose scale is animated does not need new glyphs at
  // every frame.
  const float stepped = std::exp2(std::ceil(std::log2(zoom) * kStepsPerDoubling - 0.01F) / kStepsPerDoubling);
  return std::min(surface.canvasScale * stepped, kLargestGlyph / size);
}

}  // namespace

struct Text::Pass {
  Vec2 offset;
  float outline;
  Color top;
  Color bottom;
};

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
  fields("text", text)("font", font)("size", size)("minSize", minSize)("color", color)("bottomTint", bottomTint);
  fields("align", align)("wrap", wrap)("spacing", spacing)("lineHeight", lineHeight);
  fields("outline", outline)("outlineColor", outlineColor)("shadow", shadow)("shadowColor", shadowColor);
}

// The reference holds only until the next call, which may clear the vector or make it grow.
const TextBlock& Text::BlockIn(Vec2 box) {
  Fonts& fonts = Interface::Get().fonts;
  Lettering now{text, font, fonts.cjkStyle, size, minSize, spacing, lineHeight, wrap};
  if (now != lettering) blocks.clear();
  lettering = std::move(now);
  const auto known = std::ranges::find(blocks, box, [](const auto& entry) { return entry.first; });
  if (known != blocks.end()) return known->second;
  if (blocks.size() == kBlocksKept) blocks.clear();
  return blocks.emplace_back(box, Typeset(fonts, lettering, box)).second;
}

Vec2 Text::ContentSize(float width) { return BlockIn({width, 0}).extent; }

const TextBlock& Text::Block() { return BlockIn(Frame().Extent()); }

std::u32string Text::MissingGlyphs() const {
  std::u32string missing = DecodeUtf8(text);
  std::erase_if(missing, [&](char32_t c) { return c == U'\n' || Interface::Get().fonts.Find(font, c).index != 0; });
  return missing;
}

void Text::Draw(const Surface& surface) {
  if (text.empty() || color.a <= 0 || size <= 0) return;
  // What lies far along a scrolling list is not even typeset.
  const Rect nearby = Rect::Around(surface.clip.Centre(), surface.clip.Extent() * 3.0F);
  if (nearby.Overlap(surface.placement.Bounds(Rect::Around(Frame().Area().Centre(), Frame().Extent() + size))).Empty())
    return;
  const TextBlock& block = Block();
  // Text may overflow its rectangle, and the alignment can push all of the excess to one side, so
  // the full extent is added on each.
  const Rect reach = Rect::Around(Frame().Area().Centre(), Frame().Extent() + block.extent * 2.0F);
  if (surface.clip.Overlap(surface.placement.Bounds(reach)).Empty()) return;
  const Color shade = shadowColor.WithAlpha(shadowColor.a * color.a);
  const Color rim = outlineColor.WithAlpha(outlineColor.a * color.a);
  if (shadow != Vec2()) DrawPass(surface, block, {shadow, outline, shade, shade});
  if (outline > 0) DrawPass(surface, block, {{}, outline, rim, rim});
  DrawPass(surface, block, {{}, 0, color, color * bottomTint});
}

void Text::DrawPass(const Surface& surface, const TextBlock& block, const Pass& pass) const {
  Interface& interface = Interface::Get();
  const float scale = GlyphScale(surface, block.size);
  Surface pen = surface;
  // The quads are measured in glyph pixels, so the axes shrink by as much as the glyphs were
  // enlarged.
  pen.placement.axes /= scale;
  // When one glyph pixel covers one screen pixel, rounding the origin keeps the letters sharp;
  // otherwise they are placed unrounded.
  const bool onPixels = std::abs(pen.placement.axes[0].x - 1) + std::abs(pen.placement.axes[1].y - 1) < 1e-3F;
  const Vec2 share = ShareOf(align);
  const Vec2 origin = Frame().Area().At(share) + pass.offset;
  const float capital = block.size * kCapitalHeight;
  // Centres the capitals in the first line's height: at size 100 they are 71 high with 14.5 above
  // and below, so the baseline lies 85.5 under the top.
  float baseline = origin.y + block.extent.y * (1 - share.y) - (block.size + capital) / 2;
  for (const TextLine& line : block.lines) {
    float x = origin.x - line.width * share.x;
    for (const char32_t character : line.characters) {
      const Glyph& glyph = interface.fonts.Find(font, character);
      const Vec2 pixel = surface.placement({x, baseline});
      x += (glyph.advance + spacing) * block.size;
      // A space has moved the pen by now and has nothing to paint.
      if (character == U' ') continue;
      const Patch& patch = interface.SharedAtlas().Of(glyph, block.size * scale, pass.outline * scale);
      Polygon quad(patch.aroundPen, patch.uv);
      // The baseline gets `bottom` and the height of a capital gets `top`.
      for (auto& corner : quad.Corners())
        corner.color = Lerp(pass.bottom, pass.top, corner.position.y / scale / capital);
      pen.placement.origin = onPixels ? glm::round(pixel) : pixel;
      Paint(pen, quad, patch.texture);
    }
    baseline -= block.size * lineHeight;
  }
}

}  // namespace engine
