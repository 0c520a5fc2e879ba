/*
 * Lets zombies wear down a wall strike by strike until it falls in two parts. Contacts reported by
 * the parts reach OnTouch, which sets the zombie on the wall, and OnHit takes the strikes. Update
 * drops dead zombies from zombieList and changes the animation when the last one has gone.
 */
#include "game/level/obstacles/Barrier.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/level/obstacles/Relays.h"
#include "game/level/zombies/Zombie.h"

namespace game {
namespace {

constexpr float kEarshot = 60;

}  // namespace

REGISTER_COMPONENT(Barrier);

void Barrier::Describe(Fields& fields) {
  fields.Required("canvas", canvas).Required("hpValue", hpValue).Required("child1", child1).Required("child2", child2);
  fields("wallHP", wallHP)("breakEffect", breakEffect);
}

void Barrier::Start() {
  // wallHP counts down from here on, so the full value is kept for the bar and the half-strength
  // test.
  maxHP = wallHP;
  canvas->SetActive(false);
  for (const Ref<OnCollsionEvent>& part : {child1, child2}) part->EnterEvent.Connect(this, &Barrier::OnTouch);
}

void Barrier::OnTouch(Collider& other) {
  if (other.Owner().layer != "Ignore") return;
  const Ref<Zombie> zombie = other.Owner().FindUpwards<Zombie>();
  if (!zombie) return;
  zombie->StartAttackWall(*this);
  // Both parts can report the same zombie, which is listed once.
  if (std::ranges::count(zombieList, zombie) == 0) zombieList.push_back(zombie);
}

void Barrier::Update() {
  const auto gone = std::erase_if(zombieList, [](const Ref<Zombie>& zombie) { return !zombie || zombie->Die; });
  // Testing gone limits this to the frame in which the list empties.
  if (gone > 0 && zombieList.empty()) Animate("New State");
}

void Barrier::OnHit() {
  if (wallHP <= 0) return;
  --wallHP;
  canvas->SetActive(true);
  hpValue->fill = float(wallHP) / float(maxHP);
  AudioMgr::Ins()->OnPlay3D("BarrierHit", Position(), kEarshot);
  // With maxHP 10 this holds from the fifth strike on; the check on child1 lets it happen once.
  if (2 * wallHP <= maxHP && child1->IsActive()) {
    HalveColliders();
    BreakOff(*child1);
  }
  if (wallHP > 0) return Animate("Barrir");
  BreakOff(*child2);
  canvas->Destroy();
  Get<RigidBody>()->Remove();
  Remove();
}

void Barrier::BreakOff(OnCollsionEvent& part) const {
  part.SetActive(false);
  AudioMgr::Ins()->OnPlay3D("BarrierFall", Position(), kEarshot);
  if (!breakEffect.empty()) Instantiate(breakEffect, Owner());
}

void Barrier::HalveColliders() const {
  constexpr Vec3 kHalfHeight{1, 0.5F, 1};
  for (const Ref<BoxCollider>& box : Owner().FindAllInTree<BoxCollider>()) {
    // Centre and size shrink together, so a box standing on the origin stays there: heights 0 to 2
    // become 0 to 1.
    box->SetBox(box->Center() * kHalfHeight, box->Size() * kHalfHeight);
  }
}

void Barrier::Animate(std::string_view state) const {
  for (const Ref<OnCollsionEvent>& part : {child1, child2}) {
    if (part->IsActive()) part->Get<Animator>()->PlayFrom(state);
  }
}

}  // namespace game
