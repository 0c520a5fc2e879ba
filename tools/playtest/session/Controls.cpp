#include "playtest/session/Controls.h"

#include <fmt/ranges.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerArea.h"

namespace playtest {
namespace {

bool HasInOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
  auto next = wanted.begin();
  for (const std::string& name : names) next += next != wanted.end() && name == *next;
  return next == wanted.end();
}

// "X is …", with the files that made it, and those of the clips that may move it, what holds it and what it holds, as
// a part of a panel that a clip leaves faded out keeps the panel from being closed.
std::string Because(Object& object, std::string_view state) {
  std::vector<std::string> clips;
  const auto add = [&](const AnimationPlayer& player) {
    for (const std::string& file : player.ClipFiles()) {
      if (!Contains(clips, file)) clips.push_back(file);
    }
  };
  for (const Object* above = &object; above; above = above->Parent().Peek()) {
    if (const auto player = above->Find<AnimationPlayer>()) add(*player);
  }
  for (const Ref<AnimationPlayer>& player : object.FindAllInTree<AnimationPlayer>(Search::All)) add(*player);
  const std::string makers = object.MadeBy();
  return fmt::format("{} {}{}{}", object.FullName(), state, makers.empty() ? "" : ", made by " + makers,
                     clips.empty() ? "" : fmt::format(", moved by {}", fmt::join(clips, ", ")));
}

}  // namespace

std::string Unreachable(std::string_view path) {
  Ref<PointerArea> wanted;
  for (const Ref<PointerArea>& area : FindAllInWorld<PointerArea>(Search::All)) {
    if (HasInOrder(Split(area->Owner().FullName(), '/'), Split(path, '/'))) wanted = area;
  }
  if (!wanted) return "there is no such control";
  Object& object = wanted->Owner();
  if (!object.IsActive()) {
    Object* off = &object;
    for (Object* above = &object; above; above = above->Parent().Peek()) off = above->IsSwitchedOn() ? off : above;
    return Because(*off, "is switched off");
  }
  if (!wanted->IsLive() || !wanted->Responds()) return Because(object, "does not respond");
  const Rect rect = Interface::ScreenRect(wanted->Owner());
  const Ref<PointerArea> above = Interface::Get().AreaAt(rect.Centre());
  if (rect.Empty() || !above || above == wanted) {
    const Vec2 extent = rect.Extent();
    return Because(object,
                   fmt::format("lies at {:.0f}, {:.0f}, {:.0f} x {:.0f}", rect.min.x, rect.min.y, extent.x, extent.y));
  }
  // What holds it takes the tap where it does not, as when it is faded out.
  if (object.IsWithin(above->Owner())) return Because(object, "takes no tap at its place");
  return Because(above->Owner(), "covers it");
}

std::string ReachedAt(Vec2 point) {
  const Ref<PointerArea> area = Interface::Get().AreaAt(point);
  const std::string place = fmt::format("a tap at {:.0f}, {:.0f}", point.x, point.y);
  return area ? Because(area->Owner(), "takes " + place) : place + " reaches nothing";
}

std::optional<Vec2> Reachable(std::string_view path) {
  std::optional<Vec2> point;
  for (const Tappable& control : Interface::Get().Tappables()) {
    if (HasInOrder(Split(control.area->Owner().FullName(), '/'), Split(path, '/'))) point = control.point;
  }
  return point;
}

}  // namespace playtest
