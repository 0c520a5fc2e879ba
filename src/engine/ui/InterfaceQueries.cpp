/*
 * Answers what a tap at a pixel would reach, which areas can be tapped and where, and which shown
 * texts have faults. The tap queries share one path: a walk gathers a Target for each live area
 * that is at least partly visible, in drawing order, and Topmost searches that list from its end.
 * The public queries lay out first, while AreaAsLaidOut relies on the layout that already stands.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Where in its visible part a control is tried, since something may cover its middle.
constexpr float kTapShares[] = {0.5F, 0.25F, 0.75F, 0.08F, 0.92F};

}  // namespace

struct Interface::Target {
  Ref<PointerArea> area;
  Placement placement;
  Rect rect;
  Rect visible;  // on screen
};

std::vector<Interface::Target> Interface::Targets() {
  LayOut();
  return TargetsAsLaidOut();
}

// Only the way down to the live areas is walked: the interface holds many objects that no tap can reach.
std::vector<Interface::Target> Interface::TargetsAsLaidOut() const {
  std::vector<const Object*> onTheWay;
  for (const PointerArea* area : areas) {
    for (const Object* object = &area->Owner(); object; object = object->Parent().Peek()) onTheWay.push_back(object);
  }
  // In order of address, for the binary search in the filter below. An ancestor shared by several
  // areas is listed more than once, which that search does not mind.
  std::ranges::sort(onTheWay);
  std::vector<Target> targets;
  const auto visit = [&](Object& object, const Surface& surface) {
    const auto area = object.Find<PointerArea>();
    // Responds is not asked here, so that an area which only shields still covers what lies
    // beneath it.
    if (!area || !area->IsLive() || !surface.takesInput || object.IsDoomed()) return;
    // A negative inset widens the rectangle: with a reach of 10, a side from 0 to 100 runs from
    // -10 to 110.
    const Rect rect = area->Frame().Area().Inset(Vec4(-area->reach));
    const Rect visible = surface.clip.Overlap(surface.placement.Bounds(rect));
    if (!visible.Empty()) targets.push_back({area, surface.placement, rect, visible});
  };
  Walk(visit, [&](const Object& object) { return std::ranges::binary_search(onTheWay, &object); });
  return targets;
}

Ref<PointerArea> Interface::Topmost(const std::vector<Target>& targets, Vec2 pixel) {
  const auto hit = std::find_if(targets.rbegin(), targets.rend(), [&](const Target& target) {
    // The visible part is upright, so for a turned area it takes in corners that the area does not
    // fill. Hence the second test, in the object's own units.
    return target.visible.Contains(pixel) && target.rect.Contains(target.placement.Undo(pixel));
  });
  return hit == targets.rend() ? Ref<PointerArea>() : hit->area;
}

Ref<PointerArea> Interface::AreaAt(Vec2 pixel) { return Topmost(Targets(), pixel); }

Ref<PointerArea> Interface::AreaAsLaidOut(Vec2 pixel) const { return Topmost(TargetsAsLaidOut(), pixel); }

bool Interface::IsUnderPointer() { return bool(AreaAt(Input::PointerPosition())); }

std::vector<Tappable> Interface::Tappables() {
  const std::vector<Target> targets = Targets();
  std::vector<Tappable> tappables;
  constexpr std::size_t kCount = std::size(kTapShares);
  for (const Target& target : targets) {
    // One index runs through a grid of points, the middle first: i = 7 gives the shares 0.75
    // across and 0.25 up.
    for (std::size_t i = 0; i < kCount * kCount && target.area->Responds(); ++i) {
      const Vec2 point = target.visible.At({kTapShares[i % kCount], kTapShares[i / kCount]});
      if (Topmost(targets, point) != target.area) continue;
      tappables.push_back({target.area, point});
      break;
    }
  }
  return tappables;
}

std::optional<Vec2> Interface::TapPoint(const Object& object) {
  for (const Tappable& tappable : Tappables()) {
    if (&tappable.area->Owner() == &object) return tappable.point;
  }
  return std::nullopt;
}

std::vector<std::string> Interface::TextFaults() {
  LayOut();
  std::vector<std::string> faults;
  Walk([&](const Object& object, const Surface&) {
    ForEachEnabled<Text>(object, [&](Text& text) {
      if (text.Block().overflows) faults.push_back(fmt::format("{}: \"{}\" overflows", object.FullName(), text.text));
      for (const char32_t character : text.MissingGlyphs()) {
        faults.push_back(fmt::format("{}: no glyph for U+{:04X}", object.FullName(), unsigned(character)));
      }
    });
  });
  return faults;
}

}  // namespace engine
