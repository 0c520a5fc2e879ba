#pragma once

#include <functional>

#include "engine/core/Service.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;

struct Tappable {
  Ref<PointerArea> area;
  Vec2 point;  // a screen pixel at which a tap reaches it
};

// Lays out, draws and hands input to every canvas. All but Draw work without a renderer, and nothing hidden is visited.
class Interface : public Service<Interface> {
 public:
  // The first and the last step of a frame; each lays out first, but input finds the layout that was last drawn as it
  // was, where nothing can have changed it since.
  void HandleInput();
  void Draw();
  void LayOut();

  // In screen pixels, as last laid out.
  static Rect ScreenRect(Object& object);
  static Placement PlacementOf(const Object& object);

  // Each of these lays out first.
  Ref<PointerArea> AreaAt(Vec2 pixel);  // what a tap there would reach, if anything
  bool IsUnderPointer();
  // The areas that respond and are not covered, in drawing order.

  std::vector<Tappable> Tappables();
  std::optional<Vec2> TapPoint(const Object& object);
  // A line for each shown text that overflows or lacks a glyph.
  std::vector<std::string> TextFaults();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Each pointer area is listed while it is live, so that a search for what a tap reaches need walk only the ways
  // down to those.
  void AddArea(const PointerArea& area) { areas.push_back(&area); }
  void RemoveArea(const PointerArea& area) { std::erase(areas, &area); }
  Atlas& SharedAtlas() { return atlas; }

  Fonts fonts;

 private:
  struct Target;
  using Visitor = std::function<void(Object&, Surface&)>;
  using Filter = std::function<bool(const Object&)>;

  // Every object that shows, in drawing order, or those of them that pass the filter, which leaves out all below any
  // that does not. What the visitor does to the surface reaches those below.
  void Walk(const Visitor& visitor, const Filter& filter = nullptr) const;
  void DrawWidgets() const;
  std::vector<Target> Targets();
  std::vector<Target> TargetsAsLaidOut() const;
  Ref<PointerArea> AreaAsLaidOut(Vec2 pixel) const;
  static Ref<PointerArea> Topmost(const std::vector<Target>& targets, Vec2 pixel);

  std::vector<Ref<Canvas>> canvases;      // from the bottom up
  std::vector<const PointerArea*> areas;  // the live ones, in no order
  std::optional<Size> drawnOnScreen;      // its size, while what was last drawn is as the last frame left it
  Atlas atlas{fonts};
  PointerRouter router;
};

}  // namespace engine
