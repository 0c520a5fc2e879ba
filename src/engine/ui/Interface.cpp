#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/EffectSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr Vec3 kDistantEye{0, 0, -20000};  // in canvas units: sees every particle nearly head-on

Placement InParent(const Object& object) {
  const glm::mat2 turn(glm::mat3_cast(object.LocalRotation()));
  const Vec3 scale = object.LocalScale();
  return {{turn[0] * scale.x, turn[1] * scale.y}, Vec2(object.LocalPosition())};
}

void WalkFrom(Object& object, Surface surface, const std::function<void(Object&, Surface&)>& visitor,
              const std::function<bool(const Object&)>& filter) {
  ForEachEnabled(object, [&](const Widget& widget) { widget.Affect(surface); });
  if (surface.tint.a <= 0 || surface.clip.Empty() || surface.placement.Collapsed()) return;
  visitor(object, surface);
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.ChildAt(i);
    if (!child.IsSwitchedOn() || (filter && !filter(child))) continue;
    Surface below = surface;
    below.placement = surface.placement * InParent(child);
    WalkFrom(child, below, visitor, filter);
  }
}

// Particles live in world space, and are flattened onto the canvas.
void DrawEffect(const EffectSource& source, Surface surface) {
  const Ref<Canvas> canvas = source.Owner().FindUpwards<Canvas>();
  surface.placement = Interface::PlacementOf(canvas->Owner());
  EffectBatch batch;
  batch.Begin(canvas->Owner().ToWorld(kDistantEye), kNoRotation);
  source.Submit(batch);
  for (const EffectBatch::Run& run : batch.SortedRuns()) {
    for (int first = run.first; first < run.first + run.count; first += 3) {
      Polygon triangle;
      for (const auto& corner : std::span(batch.Corners()).subspan(first, 3)) {
        triangle.Add({Vec2(canvas->Owner().ToLocal(corner.position)), corner.uv, corner.color});
      }
      Paint(surface, triangle, run.look.texture, run.look.blend == Blend::Additive);
    }
  }
}

}  // namespace

void Interface::Add(Canvas& canvas) {
  const auto above = std::ranges::find_if(canvases, [&](const auto& other) { return canvas.IsBelow(*other); });
  canvases.emplace(above, canvas);
}

void Interface::Remove(Canvas& canvas) { std::erase(canvases, Ref<Canvas>(canvas)); }

void Interface::LayOut() {
  for (const Ref<Canvas>& canvas : canvases) canvas->Call([&] { canvas->Frame().LayOut(); });
}

void Interface::Walk(const Visitor& visitor, const Filter& filter) const {
  for (const Ref<Canvas>& canvas : canvases) {
    if (filter && !filter(canvas->Owner())) continue;
    if (const auto surface = canvas->RootSurface()) WalkFrom(canvas->Owner(), *surface, visitor, filter);
  }
}

// The player touches what the last picture shows. After it only a change of screen or of scene can have moved
// anything, which saves laying the whole interface out twice in each frame that is drawn.
void Interface::HandleInput() {
  const bool asDrawn = std::exchange(drawnOnScreen, std::nullopt) == Window::ScreenSize() && !World::Get().IsLoading();
  if (!asDrawn) LayOut();
  // Only what an event reaches can change the interface, so the first event finds it as it was just laid out.
  bool laidOut = true;
  const auto areaAt = [&](Vec2 pixel) { return std::exchange(laidOut, false) ? AreaAsLaidOut(pixel) : AreaAt(pixel); };
  for (const PointerEvent& event : Input::PointerEvents()) router.Route(event, areaAt(event.position));
  if (Input::Wheel() != Vec2()) PointerRouter::RouteWheel(Input::Wheel(), areaAt(Input::PointerPosition()));
}

void Interface::Draw() {
  LayOut();
  drawnOnScreen = Window::ScreenSize();
  std::vector<SpriteRequest> wanted;
  Walk([&](const Object& object, Surface& surface) {
    ForEachEnabled(object, [&](const Widget& widget) { widget.Restyle(surface); });
    ForEachEnabled(object, [&](const Widget& widget) { widget.Foresee(surface, wanted); });
  });
  atlas.Prepare(wanted);
  const int turns = atlas.Turns();
  DrawWidgets();
  // What came before a turn of the page points at what it no longer holds, and has been carried over since.
  if (atlas.Turns() != turns) {
    Overlay::Get().Clear();
    DrawWidgets();
  }
}

void Interface::DrawWidgets() const {
  Walk([](Object& object, Surface& surface) {
    ForEachEnabled(object, [&](const Widget& widget) { widget.Restyle(surface); });
    ForEachEnabled(object, [&](Widget& widget) {
      if (!widget.Call([&] { widget.Draw(surface); })) widget.SetEnabled(false);  // or it would fail in every frame
    });
    ForEachEnabled<EffectSource>(object, [&](const EffectSource& source) { DrawEffect(source, surface); });
  });
}

Placement Interface::PlacementOf(const Object& object) {
  if (const auto canvas = object.Find<Canvas>()) return canvas->RootSurface().value_or(Surface()).placement;
  if (!object.Parent()) Fail("{} is on no canvas", object.FullName());
  return PlacementOf(*object.Parent()) * InParent(object);
}

Rect Interface::ScreenRect(Object& object) { return PlacementOf(object).Bounds(UiRect::Of(object).Area()); }

}  // namespace engine
