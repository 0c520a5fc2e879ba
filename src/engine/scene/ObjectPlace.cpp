/*
 * Works out world places on demand. A change marks the tree below stale and tells watchers; the
 * next read computes the place from the parent's and raises the revision. Objects held by a
 * skeleton leave this bookkeeping to it.
 */
#include "engine/scene/Object.h"

namespace engine {

void Object::Locate() const {
  world = parent ? Below(parent->Placed(), local) : local;
  stale = false;
  ++revision;
}

// An object that a skeleton holds is never stale itself: the skeleton keeps track.
void Object::MarkStale() {
  if (skeleton) return skeleton->Moved();
  stale = true;
  for (PlaceWatcher* watcher = watchers; watcher; watcher = watcher->nextWatcher) watcher->PlaceChanged();
  for (const auto& child : children) {
    // A stale child has everything below it stale already, so the walk stops there.
    if (!child->stale) child->MarkStale();
  }
}

void Object::MarkHangers() const {
  for (PlaceWatcher* watcher = watchers; watcher; watcher = watcher->nextWatcher) watcher->PlaceChanged();
  for (const auto& child : children) {
    if (child->skeleton != skeleton && !child->stale) child->MarkStale();
  }
}

void Object::LookAt(Vec3 point) {
  if (const Vec3 direction = Direction(Position(), point); direction != kZero) SetRotation(LookRotation(direction));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Place& place = Placed();
  Vec3 point = glm::conjugate(place.rotation) * (worldPoint - place.position);
  // An axis scaled to 0 cannot be undone, so it yields 0 instead of a division by zero.
  for (int axis = 0; axis < 3; ++axis) point[axis] = place.scale[axis] == 0 ? 0 : point[axis] / place.scale[axis];
  return point;
}

std::uint32_t Object::Revision() const {
  if (skeleton) return skeleton->Revision();
  // Locating a stale object raises its revision, so this must precede the read.
  Placed();
  return revision;
}

void Object::Watch(PlaceWatcher& watcher) const {
  watcher.nextWatcher = std::exchange(watchers, &watcher);
  // A skeleton notifies only the slots that were hung.
  if (skeleton) skeleton->Hang(bone);
}

void Object::Unwatch(PlaceWatcher& watcher) const {
  PlaceWatcher** link = &watchers;
  while (*link && *link != &watcher) link = &(*link)->nextWatcher;
  if (*link) *link = std::exchange(watcher.nextWatcher, nullptr);
}

}  // namespace engine
