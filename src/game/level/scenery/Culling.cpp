/*
 * Shows each child whose own position lies within the culling distance of the level and hides the
 * rest, until ShowAll shows them again.
 */
#include "game/level/scenery/Culling.h"

#include "game/foundation/state/SettingInfo.h"

namespace game {

// Marks where a level ends, for its authors.
class CustomEndPosition final : public Component {};

REGISTER_COMPONENT(CustomEndPosition);
REGISTER_COMPONENT(Culling);

void Culling::InitLevel(Vec3 position) {
  const float cullingDistance = SettingInfo::Current().HightQuatily ? HightDistance : LowDistance;
  // childCount dates from the object's creation, so children added later are left alone.
  for (int i = 0; i < childCount; ++i) {
    Object& child = Owner().ChildAt(i);
    child.SetActive(Distance(child.Position(), position) <= cullingDistance);
  }
}

void Culling::ShowAll() {
  for (int i = 0; i < childCount; ++i) Owner().ChildAt(i).SetActive(true);
}

}  // namespace game
