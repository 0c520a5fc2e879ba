#include "engine/scene/Object.h"

namespace engine {

// Scales multiply axis by axis, so nothing is ever sheared.
void Object::Locate() const {
  world = local;
  if (parent) {
    const Place& above = parent->Placed();
    world = {above.position + above.rotation * (above.scale * local.position), above.rotation * local.rotation,
             above.scale * local.scale};
  }
  stale = false;
  ++revision;
}

void Object::MarkStale() {
  stale = true;
  for (PlaceWatcher* watcher = watchers; watcher; watcher = watcher->nextWatcher) watcher->PlaceChanged();
  for (const auto& child : children) {
    if (!child->stale) child->MarkStale();
  }
}

void Object::LookAt(Vec3 point) {
  if (const Vec3 direction = Direction(Position(), point); direction != kZero) SetRotation(LookRotation(direction));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Place& place = Placed();
  Vec3 point = glm::conjugate(place.rotation) * (worldPoint - place.position);
  for (int axis = 0; axis < 3; ++axis) point[axis] = place.scale[axis] == 0 ? 0 : point[axis] / place.scale[axis];
  return point;
}

std::uint32_t Object::Revision() const {
  Placed();
  return revision;
}

void Object::Watch(PlaceWatcher& watcher) const { watcher.nextWatcher = std::exchange(watchers, &watcher); }

void Object::Unwatch(PlaceWatcher& watcher) const {
  PlaceWatcher** link = &watchers;
  while (*link && *link != &watcher) link = &(*link)->nextWatcher;
  if (*link) *link = std::exchange(watcher.nextWatcher, nullptr);
}

}  // namespace engine
