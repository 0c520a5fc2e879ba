/*
 * Draws a sprite, a plain rectangle or a camera's texture into a widget's rectangle. Draw fits the
 * picture to the area, fetches its pixels through the virtual Art, splits it into up to nine
 * cells, colours their corners and hands them to DrawFilled, which cuts away what the fill leaves
 * out. Foresee asks for the same size as Draw does, so that the atlas can prepare the sprite
 * beforehand. Picture reuses all of this with its own texture and natural size.
 */
#include "engine/ui/Image.h"

#include "engine/platform/Window.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// An image that grows from nothing would otherwise be reduced to every size on its way.
constexpr float kLeastDetail = 0.5F;

// The nine cells of a stretched sprite, of which one without a border has only the middle.
template <class F>
void ForEachCell(const Rect& area, const Rect& uv, Vec2 naturalSize, Vec4 border, F action) {
  // Where the area is smaller than both borders together, all four shrink by one factor: borders
  // of 20 and 20 in a width of 30 become 15 each, and the empty middle is skipped. The lower bound
  // avoids dividing by zero without a border.
  const Vec2 room = area.Extent() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1e-3F);
  const Rect middle = area.Inset(border * std::min({1.0F, room.x, room.y}));
  const Vec2 natural = glm::max(naturalSize, 1.0F);
  const Vec2 points[] = {area.min, middle.min, middle.max, area.max};
  const Vec2 uvs[] = {uv.min, uv.At(Vec2(border) / natural), uv.At(1.0F - Vec2(border.z, border.w) / natural), uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      if (!cell.Empty()) action(Polygon(cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}));
    }
  }
}

Rect FilledPart(const Rect& whole, FillFrom from, float fill) {
  const float gap = 1 - Clamp01(fill);
  // The gap is cut from the side opposite the start: a fill of 0.25 from the left insets the right
  // by 0.75 of the width. Round fills match no side and keep the whole.
  const auto side = [&](FillFrom opposite) { return from == opposite ? gap : 0; };
  const Vec4 shares(side(FillFrom::Right), side(FillFrom::Top), side(FillFrom::Left), side(FillFrom::Bottom));
  return whole.Inset(shares * Vec4(whole.Extent(), whole.Extent()));
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Picture);

void Image::Describe(Fields& fields) {
  fields("sprite", sprite)("color", color)("fit", fit)("fill", fill)("fillFrom", fillFrom);
  fields("bottomTint", bottomTint)("rightTint", rightTint)("additive", additive);
}

void Image::SetNativeSize() {
  if (NaturalSize().x > 0) Frame().SetExtent(NaturalSize());
}

void Image::SetSpriteAtNativeSize(Sprite value) {
  sprite = std::move(value);
  SetNativeSize();
}

Patch Image::Art(Vec2 pixelsOnScreen) const {
  Atlas& atlas = Interface::Get().SharedAtlas();
  return sprite ? atlas.Of(sprite, pixelsOnScreen) : atlas.White();
}

Rect Image::Fitted(const Rect& area) const {
  if (fit == ImageFit::Stretch || NaturalSize().x <= 0) return area;
  // A square sprite in 200 by 100 gets a scale that makes it 100 by 100 for Contain, and 200 by
  // 200 for Cover, whose excess Draw cuts off.
  const Vec2 ratio = area.Extent() / NaturalSize();
  const float scale = fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(area.Centre(), NaturalSize() * scale);
}

bool Image::CoversScreen(const Surface& surface) const {
  const bool solid = (color * surface.tint * bottomTint * rightTint).a >= 1 && fill >= 1 && !additive;
  // The bounds of a turned rectangle are larger than the rectangle, so they prove coverage only
  // while it is upright.
  const bool upright = surface.placement.axes[0].y == 0 && surface.placement.axes[1].x == 0;
  const Rect screen = Rect{{}, Window::ScreenSize()}.Inset(Vec4(0.5F));
  return solid && upright &&
         surface.clip.Overlap(surface.placement.Bounds(Fitted(Frame().Area()).Overlap(Frame().Area())))
             .Contains(screen);
}

bool Image::Shows(const Surface& surface) const {
  const Rect area = Frame().Area();
  return color.a > 0 && fill > 0 && !area.Empty() && !surface.clip.Overlap(surface.placement.Bounds(area)).Empty();
}

Vec2 Image::ArtPixels(const Surface& surface, const Rect& whole) const {
  const float detail = std::max(surface.placement.Scale(), surface.canvasScale * kLeastDetail);
  // A bordered sprite keeps its corners at natural size however far it is stretched, so its
  // natural size sets the detail, not the area's.
  return (StretchedBorder() == Vec4() ? whole.Extent() : NaturalSize()) * detail;
}

void Image::Foresee(const Surface& surface, std::vector<SpriteRequest>& wanted) const {
  if (sprite && Shows(surface)) wanted.push_back({sprite, ArtPixels(surface, Fitted(Frame().Area()))});
}

void Image::Draw(const Surface& surface) {
  if (!Shows(surface)) return;
  const Rect area = Frame().Area();
  const Rect whole = Fitted(area);
  const Vec4 border = StretchedBorder();
  const Patch art = Art(ArtPixels(surface, whole));
  if (art.opaque && CoversScreen(surface)) Overlay::Get().CoverAll();
  ForEachCell(whole, art.uv, NaturalSize(), border, [&](Polygon cell) {
    if (fit == ImageFit::Cover) cell.CutTo(area);
    for (OverlayVertex& corner : cell.Corners()) {
      // Shares are of the whole area, not of the cell, so the gradient runs on across cells. Shows
      // has ruled out an empty area, which would divide by zero.
      const Vec2 share = (corner.position - area.min) / area.Extent();
      corner.color = color * Lerp(bottomTint, kWhite, share.y) * Lerp(kWhite, rightTint, share.x);
    }
    DrawFilled(surface, cell, whole.Overlap(area), art);
  });
}

void Image::DrawFilled(const Surface& surface, const Polygon& cell, const Rect& whole, const Patch& art) const {
  // Relies on the straight directions being declared before Clockwise.
  if (fill >= 1 || fillFrom < FillFrom::Clockwise) {
    Polygon part = cell;
    if (fill < 1) part.CutTo(FilledPart(whole, fillFrom, fill));
    return Paint(surface, part, art.texture, additive);
  }
  // In two halves, since only those are convex.
  const float sense = fillFrom == FillFrom::Clockwise ? 1 : -1;
  // The way the edge of the fill moves after so many turns from the top: clockwise, right at 0 and
  // down at 0.25. A fill of 0.75 thus draws the right half, then the lower left quarter.
  const auto onward = [&](float turns) { return Vec2(sense * std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)); };
  for (const float start : {0.0F, 0.5F}) {
    if (fill <= start) break;
    Polygon wedge = cell;
    wedge.Cut(whole.Centre(), onward(start));
    wedge.Cut(whole.Centre(), -onward(std::min(fill, start + 0.5F)));
    Paint(surface, wedge, art.texture, additive);
  }
}

void Picture::Draw(const Surface& surface) {
  if (!texture || !Shows(surface)) return;
  // The size is in pixels on screen, and is passed on before the picture itself is drawn.
  Overlay::Get().ShowTarget(texture, Fitted(Frame().Area()).Extent() * surface.canvasScale);
  Image::Draw(surface);
}

// The texture is used directly, without the atlas. `opaque` stays false, so a picture never leads
// Draw to call CoverAll.
Patch Picture::Art(Vec2 /*pixelsOnScreen*/) const { return {texture}; }

}  // namespace engine
