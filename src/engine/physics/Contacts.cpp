/*
 * Finds what each listening collider has begun to touch and then tells it. Sweeping the path of
 * the centre since the last step catches things a fast collider flew through, and an overlap test
 * adds what it touches now. Both results are compared with the volume's touching list, so a
 * lasting contact is reported once. Meetings are gathered for all volumes before the first
 * listener runs, so listeners cannot disturb the search.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/Motion.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/Volume.h"

namespace engine {
namespace {

constexpr float kTouchGap = 0.01F;

struct Meeting {
  Ref<Collider> listener;
  Contact contact;
};

bool Carries(const Ref<RigidBody>& body, const Collider& collider) {
  // Looks at the hierarchy rather than comparing bodies, so a collider under a nested body still
  // counts as part of the outer one.
  return body && collider.Owner().IsWithin(body->Owner());
}

bool CanMeet(const Collider& a, const Collider& b) {
  const Ref<RigidBody> bodyOfA = a.Body();
  const Ref<RigidBody> bodyOfB = b.Body();
  // This also keeps a collider from meeting itself: with a body it is carried by it, and without
  // one the first condition fails.
  return (bodyOfA || bodyOfB) && !Carries(bodyOfA, b) && !Carries(bodyOfB, a);
}

// What the collider's centre has passed into since the last step, in that order.
std::vector<Contact> Sweep(PhysicsSpace& space, const Volume& self) {
  // On the first pass there is no last centre, so the path has no length and the sweep finds
  // nothing.
  const Vec3 from = self.lastCenter.value_or(self.Center());
  const Ray ray{from, Direction(from, self.Center())};
  const float range = Distance(from, self.Center());
  std::vector<Contact> contacts;
  if (ray.direction == kZero) return contacts;
  const auto test = [&](Volume& other) {
    const auto hit = other.Cast(ray, range);
    if (!hit || !CanMeet(self.collider, other.collider)) return;
    // Backs up from the hit by the radius to where the centre was at the touch. A hit at 3 with
    // radius 0.5 gives 2.5; one at 0.3 is held at the start.
    contacts.push_back({&other.collider, ray.At(std::max(0.0F, hit->distance - self.Radius()))});
  };
  space.ForSceneryAlong(ray, range, test);
  space.ForOthersNear(ray, range, 0, test);
  // Scenery and other volumes come from separate searches, so the hits have to be merged by
  // distance.
  std::ranges::stable_sort(contacts, {}, [&](const Contact& contact) { return Distance(from, contact.position); });
  return contacts;
}

void FindMeetings(PhysicsSpace& space, Volume& self, std::vector<Meeting>& meetings) {
  if (Motion* motion = Motion::Of(self.collider.Body())) motion->Present(1);
  self.Refresh();
  std::vector<Contact> contacts = Sweep(space, self);
  space.ForAllNear(self.Center(), self.Radius() + kTouchGap, [&](Volume& other) {
    if (CanMeet(self.collider, other.collider) && space.Touch(self.object, other.object, kTouchGap)) {
      contacts.push_back({&other.collider, self.Center()});
    }
  });
  const std::vector<Ref<Collider>> before = std::exchange(self.touching, {});
  for (const Contact& contact : contacts) {
    // Something both swept and overlapped is listed twice. The sweep comes first, so its earlier
    // position is the one that is kept.
    if (std::ranges::count(self.touching, contact.other) > 0) continue;
    self.touching.push_back(contact.other);
    if (std::ranges::count(before, contact.other) == 0) meetings.push_back({&self.collider, contact});
  }
  // Has to come after Sweep, which starts from the old value.
  self.lastCenter = self.Center();
}

// An earlier listener may have done anything to either collider.
void Raise(const Meeting& meeting) {
  const auto& listener = meeting.listener;
  const Contact& contact = meeting.contact;
  if (!listener || !contact.other || !listener->IsLive() || !contact.other->IsLive()) return;
  const bool trigger = listener->IsTrigger() || contact.other->IsTrigger();
  listener->Call([&] { (trigger ? listener->triggerEntered : listener->collisionEntered)(contact); });
}

}  // namespace

void RaiseContacts(PhysicsSpace& space) {
  std::vector<Meeting> meetings;
  for (Volume* volume : space.PlainVolumes()) {
    const Collider& collider = volume->collider;
    if (collider.triggerEntered.HasListeners() || collider.collisionEntered.HasListeners())
      FindMeetings(space, *volume, meetings);
  }
  // Runs only when the loop over the volumes is over, since a listener may add or remove
  // colliders.
  std::ranges::for_each(meetings, Raise);
}

}  // namespace engine
