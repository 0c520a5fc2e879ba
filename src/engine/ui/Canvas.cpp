/*
 * Fits the root of an interface tree to the screen and tells its widgets how units map to pixels.
 * Fit sets the object's rectangle, place and scale, and RootSurface gives the mapping that drawing
 * starts from. Both rest on PixelsPerUnit, except in world space, where the object's own scale and
 * the camera on screen decide.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UiRect.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
  fields("space", space)("referenceSize", referenceSize)("depth", depth)("order", order)("readAhead", readAhead);
  fields.Check(referenceSize.x > 0 && referenceSize.y > 0, "the reference size must be above 0");
  fields.Check(space != CanvasSpace::Camera || Owner().FindUpwards<Camera>().Peek(), "a camera is needed above it");
}

void Canvas::OnCreate() { Frame().LayOut(Search::All); }
void Canvas::OnEnable() { Interface::Get().Add(*this); }
void Canvas::OnDisable() { Interface::Get().Remove(*this); }

void Canvas::Foresee(const Surface& surface, std::vector<SpriteRequest>& wanted) const {
  for (const Sprite& sprite : readAhead) wanted.push_back({sprite, sprite.NaturalSize() * surface.canvasScale});
}

void Canvas::Draw(const Surface& surface) {
  // Taking the list empties it, so later frames ask for nothing. The size matches the one in
  // Foresee, so that both lead to the same reduction.
  for (const Sprite& sprite : std::exchange(readAhead, {})) {
    Interface::Get().SharedAtlas().Of(sprite, sprite.NaturalSize() * surface.canvasScale);
  }
}

float Canvas::PixelsPerUnit() const {
  // The smaller ratio wins, so neither side falls below the reference: 2668 by 1125 pixels over
  // 1334 by 750 gives 2 and 1.5, hence 1778.7 by 750 units.
  const Vec2 ratio = Vec2(Window::ScreenSize()) / referenceSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenToLocal(Vec2 pixel) const { return (pixel - Vec2(Window::ScreenSize()) / 2.0F) / PixelsPerUnit(); }

void Canvas::Fit() {
  UiRect& rect = Frame();
  if (space == CanvasSpace::World) return rect.PlaceIn({});
  const Vec2 screen = Window::ScreenSize();
  rect.area = Rect::Around({}, screen / PixelsPerUnit());
  rect.placed = true;
  Vec3 centre(screen / 2.0F, 0);
  float scale = PixelsPerUnit();
  if (space == CanvasSpace::Camera) {
    const Ref<Camera> camera = Owner().FindUpwards<Camera>();
    centre = camera->Position() + camera->Owner().Forward() * depth;
    scale = camera->orthographicHeight / rect.Extent().y;
  }
  const Ref<Object> parent = Owner().Parent();
  const Vec3 localCentre = parent ? parent->ToLocal(centre) : centre;
  // Dividing by the parent's scale cancels it, leaving the world scale found above.
  const Vec3 localScale = scale / (parent ? parent->Scale() : kOne);
  if (localCentre != Owner().LocalPosition() || localScale != Owner().LocalScale()) {
    Owner().SetLocal(localCentre, kNoRotation, localScale);
  }
}

std::optional<Surface> Canvas::RootSurface() const {
  const Rect screen{{}, Window::ScreenSize()};
  if (space != CanvasSpace::World)
    return Surface{{glm::mat2(PixelsPerUnit()), screen.Centre()}, screen, PixelsPerUnit()};
  const Ref<Camera> camera = Camera::OnScreen();
  const Vec3 point = camera ? camera->WorldToScreen(Position()) : kZero;
  if (!camera || point.z <= camera->nearPlane) return std::nullopt;
  // Measures the scale at this depth by projecting a second point, one metre further along the
  // camera's up.
  const float pixelsPerMetre = camera->WorldToScreen(Position() + camera->Owner().Up()).y - point.y;
  return Surface{{glm::mat2(pixelsPerMetre * Owner().Scale().y), Vec2(point)}, screen};
}

}  // namespace engine
