#include "playtest/session/Controls.h"

#include "engine/core/Strings.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerArea.h"

namespace playtest {
namespace {

bool HasInOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
  auto next = wanted.begin();
  for (const std::string& name : names) next += next != wanted.end() && name == *next;
  return next == wanted.end();
}

}  // namespace

std::optional<Vec2> Reachable(std::string_view path) {
  std::optional<Vec2> point;
  for (const Tappable& control : Interface::Get().Tappables()) {
    if (HasInOrder(Split(control.area->Owner().FullName(), '/'), Split(path, '/'))) point = control.point;
  }
  return point;
}

}  // namespace playtest
