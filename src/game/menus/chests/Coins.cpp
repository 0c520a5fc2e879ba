/*
 * Animates two kinds of pooled reward coin. Gold runs a timed sequence of tweens to a fixed
 * target, while GameGold moves itself each frame towards a screen corner that shifts with the
 * camera. Init must run on every reuse, since it resets what the last flight left behind.
 */
#include "game/menus/chests/Coins.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/framework/Tween.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/level/zombies/Zombie.h"

namespace game {
namespace {

constexpr float kSpinDegreesPerSecond = 720;
constexpr float kLeap = 0.5F;
constexpr float kLeapSeconds = 0.15F;
constexpr float kShortestHover = 0.5F;
constexpr float kLongestHover = 1;
constexpr float kFlightSeconds = 1;
constexpr float kArrivalScale = 0.3F;
constexpr float kAboveZombie = 2;
constexpr float kCorner = 0.92F;  // of the viewport

}  // namespace

REGISTER_COMPONENT(Gold);
REGISTER_COMPONENT(GameGold);

void Gold::Init(Vec3 target) {
  rotDir = Random().OnSphere();
  // The last flight ended at a scale of 0.3.
  Owner().SetLocalScale(kOne);
  Run(Fly(target));
}

void Gold::Update() {
  Owner().SetRotation(glm::angleAxis(glm::radians(kSpinDegreesPerSecond * Time::Delta()), rotDir) * Owner().Rotation());
}

Sequence Gold::Fly(Vec3 target) {
  TweenPosition(Owner(), Position() + kUp * kLeap, kLeapSeconds);
  // The leap is not awaited, so its 0.15 seconds are part of this wait. The whole trip takes 1.5
  // to 2 seconds.
  co_await Seconds(Random().Range(kShortestHover, kLongestHover));
  TweenScale(Owner(), kOne * kArrivalScale, kFlightSeconds);
  TweenPosition(Owner(), target, kFlightSeconds,
                {.ease = Ease::In, .done = [this] { PoolManager::Ins()->Save("GoldPrefab", Owner()); }});
}

void GameGold::Init(Ref<Zombie> zb) {
  zombie = zb;
  timer = 0;
  // Stays off until the first Update, when the coin already stands at its new start.
  Particle->SetActive(false);
  startPos = zombie->Position() + kUp * kAboveZombie;
  Owner().SetPosition(startPos);
}

void GameGold::Update() {
  // Without its zombie the coin has no depth to aim at, so it is destroyed instead of going back
  // to the pool.
  if (!zombie) return Owner().Destroy();
  Particle->SetActive(true);
  timer += Time::Delta();
  const Camera& camera = *CameraSetting::Ins()->MainCamera;
  // Worked out anew each frame to follow the camera, at the zombie's distance from it.
  const Vec3 goal = camera.ViewportToWorld({kCorner, kCorner, glm::distance(zombie->Position(), camera.Position())});
  Owner().SetPosition(Lerp(startPos, goal, timer / kFlightSeconds));
  if (timer <= kFlightSeconds) return;
  MainUI::Ins()->ShowMainCoinUIEvent();
  PoolManager::Ins()->Save("GameGold", Owner());
}

}  // namespace game
