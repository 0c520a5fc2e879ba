/*
 * Keeps the enabled colliders and motions, and runs one step of the simulation on them. Adding or
 * removing one updates the lists and flags, and the next Step does the rest: it places new
 * scenery, refreshes what is pending, regroups colliders into bodies, lets each motion write to
 * Bullet, simulates and reads back. The lists hold plain pointers, so whatever was added has to be
 * removed before it is destroyed.
 */
#include "engine/physics/PhysicsSpace.h"

#include <unordered_map>

#include "engine/core/Time.h"
#include "engine/physics/Motion.h"
#include "engine/physics/Volume.h"

namespace engine {
namespace {

constexpr int kSolverIterations = 12;
constexpr float kSupportGap = 0.02F;
constexpr float kSupportSlope = 0.6F;  // the least upward part of a normal that counts as ground

}  // namespace

PhysicsSpace::PhysicsSpace() {
  world.setForceUpdateAllAabbs(false);
  btContactSolverInfo& info = world.getSolverInfo();
  info.m_numIterations = kSolverIterations;
  // Overlaps are undone by moving the bodies, never by giving them speed, so that nothing hops after landing.
  info.m_splitImpulsePenetrationThreshold = 0;
}

void PhysicsSpace::Add(Volume& volume) {
  changed = true;
  volume.order = added++;
  if (volume.kind == Volume::Kind::HitBox) return AddHitBox(volume);
  (volume.kind == Volume::Kind::Plain ? plain : scenery).push_back(&volume);
  hasNewScenery |= volume.kind == Volume::Kind::Scenery;
}

void PhysicsSpace::AddHitBox(Volume& volume) {
  Object* root = &volume.collider.Owner();
  float reach = volume.LocalReach();
  while (const Ref<Limb> above = LimbAbove(*root)) {
    for (; root != &above->Owner(); root = &*root->Parent()) {
      // Lengths alone count, so turning a bone changes nothing: a reach of 0.2 at scale 1, 0.5
      // away from the parent, becomes 0.7 there.
      reach = reach * Largest(root->LocalScale()) + Length(root->LocalPosition());
    }
  }
  auto figure = std::ranges::find(figures, Ref<Object>(root), &Figure::root);
  if (figure == figures.end()) figure = figures.insert(figure, {root});
  figure->reach = std::max(figure->reach, reach);
  figure->hitBoxes.push_back(&volume);
}

void PhysicsSpace::Remove(Volume& volume) {
  changed = true;
  // A pointer left in the pending list would outlive its volume and be followed by the next
  // RefreshPending.
  if (volume.pending) std::erase(volume.kind == Volume::Kind::Scenery ? pendingScenery : pendingPlain, &volume);
  if (volume.kind != Volume::Kind::HitBox) {
    std::erase(volume.kind == Volume::Kind::Plain ? plain : scenery, &volume);
    return;
  }
  for (Figure& figure : figures) std::erase(figure.hitBoxes, &volume);
  std::erase_if(figures, [](const Figure& figure) { return figure.hitBoxes.empty(); });
}

void PhysicsSpace::Pend(Volume& volume) {
  (volume.kind == Volume::Kind::Scenery ? pendingScenery : pendingPlain).push_back(&volume);
}

void PhysicsSpace::Add(Motion& motion) {
  changed = true;
  motions.push_back(&motion);
}

void PhysicsSpace::Remove(Motion& motion) {
  changed = true;
  std::erase(motions, &motion);
}

// Not when it is enabled, because its creator may yet move it.
void PhysicsSpace::PlaceNewScenery() {
  if (!std::exchange(hasNewScenery, false)) return;
  for (Volume* volume : scenery) {
    volume->Refresh();
    volume->SetObstacle(true);
  }
}

// Bullet's tree of bounds takes its shape from the order of the updates, so they come in the order of a pass over the
// list, which is kept in the order of adding.
void PhysicsSpace::RefreshPending(std::vector<Volume*>& volumes) {
  std::ranges::sort(volumes, {}, &Volume::order);
  for (Volume* volume : volumes) {
    volume->pending = false;
    volume->Refresh();
  }
  volumes.clear();
}

void PhysicsSpace::Regroup() {
  std::unordered_map<const Motion*, std::vector<Volume*>> parts;
  const auto assign = [&](Volume& volume) {
    const Motion* motion = Motion::Of(volume.collider.Body());
    const bool solid = !volume.collider.IsTrigger();
    volume.SetObstacle(solid && !motion && volume.kind == Volume::Kind::Plain);
    if (!solid || !motion) return;
    // SetParts reads the pose of each part, so it has to be up to date by then.
    volume.Refresh();
    parts[motion].push_back(&volume);
  };
  for (Volume* volume : plain) assign(*volume);
  for (const Figure& figure : figures) {
    for (Volume* volume : figure.hitBoxes) assign(*volume);
  }
  // Present relies on this order: moving a parent's object carries its children along, and each
  // child is set after it.
  std::ranges::stable_sort(motions, {}, &Motion::Depth);
  for (Motion* motion : motions) motion->SetParts(parts[motion]);
  // A second pass, since a joint needs the bodies at both ends and SetParts may have replaced
  // either.
  for (Motion* motion : motions) motion->Attach();
  changed = false;
}

void PhysicsSpace::Step() {
  PlaceNewScenery();
  RefreshPending(pendingScenery);
  RefreshPending(pendingPlain);
  if (changed) Regroup();
  for (Motion* motion : motions) motion->BeforeStep();
  // Asked after BeforeStep, which may wake a body.
  if (std::ranges::none_of(motions, &Motion::IsAwake)) return;
  // With a maximum of 0 substeps, Bullet advances by exactly this time in one go, without a clock
  // of its own.
  world.stepSimulation(Time::kFixedStep, 0);
  for (Motion* motion : motions) motion->AfterStep();
  // Comes after AfterStep, which would overwrite a settled velocity.
  FindSupport();
}

void PhysicsSpace::FindSupport() {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet's normal points from the second body to the first, so above 0 the first one lies on
      // top. A least upward part of 0.6 admits slopes of up to about 53 degrees.
      const float upward = point.m_normalWorldOnB.y();
      if (point.getDistance() > kSupportGap || std::abs(upward) < kSupportSlope) continue;
      const btRigidBody* upper = btRigidBody::upcast(upward > 0 ? manifold.getBody0() : manifold.getBody1());
      if (upper) static_cast<Motion*>(upper->getUserPointer())->Settle();
    }
  }
}

void PhysicsSpace::Present(float blend) {
  for (Motion* motion : motions) motion->Present(blend);
}

}  // namespace engine
