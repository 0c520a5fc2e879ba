/*
 * Films a zombie into a texture for its card and sways it between two stances. Init must run
 * before `rt` is used; Update then starts a ChangeStance every few seconds.
 */
#include "game/menus/showcase/ZombieCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/level/zombies/ZombieBase.h"

namespace game {
namespace {

constexpr Size kCardPictureSize{600, 900};
constexpr float kStanceSeconds = 5;
constexpr float kChangeSeconds = 0.5F;
constexpr float kSecondStance = 0.5F;  // of the animator's "Stand"

}  // namespace

REGISTER_COMPONENT(ZombieCamera);

void ZombieCamera::Init(Ref<Object> zb, Vec3 transformInfo) {
  zombieObj = zb;
  Get<Camera>()->target = rt = MakeRenderTexture(kCardPictureSize);
  zb->SetParent(Point);
  zb->SetLocal({0, transformInfo.x, 0}, Euler({0, transformInfo.y, 0}), Vec3(transformInfo.z));
  // Kinematic bodies are not moved by gravity or collisions, so the pose is left to the animation.
  for (const auto& body : zb->FindAllInTree<RigidBody>(Search::All)) body->SetKinematic(true);
  if (const auto behaviour = zb->Find<ZombieBase>()) {
    behaviour->SetEnabled(false);  // or it would still start in this frame
    behaviour->Remove();
  }
}

void ZombieCamera::Update() {
  timer += Time::Delta();
  // The timer starts at 100, so the first Update already begins a change.
  if (timer <= kStanceSeconds) return;
  timer = 0;
  Run(ChangeStance());
}

Sequence ZombieCamera::ChangeStance() {
  // Odd changes take "Stand" from 0.5 down to 0, and even ones bring it back up.
  const bool back = ++index % 2 == 1;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // The zombie may have been destroyed during the wait.
    if (!zombieObj) co_return;
    t = std::min(t + Time::Delta() / kChangeSeconds, 1.0F);
    zombieObj->FindInTree<Animator>()->SetFloat("Stand", kSecondStance * (back ? 1 - t : t));
  }
}

}  // namespace game
