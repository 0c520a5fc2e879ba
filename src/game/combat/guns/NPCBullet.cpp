/*
 * Flies a tracer along dir from where Init found it, and gives it back to the pool near the end of
 * its distance or when it has no direction.
 */
#include "game/combat/guns/NPCBullet.h"

#include "engine/core/Time.h"
#include "game/foundation/pools/PoolManager.h"

namespace game {
namespace {

constexpr float kSpeed = 90;         // metres a second
constexpr float kStopsShort = 0.5F;  // metres

}  // namespace

REGISTER_COMPONENT(NPCBullet);

void NPCBullet::Init(Vec3 direction, float length) {
  dir = direction;
  distance = length;
  normalPosition = Position();
}

void NPCBullet::Update() {
  const float flown = Distance(normalPosition, Position());
  if (flown >= distance - kStopsShort || dir == kZero) return PoolManager::Ins()->Save("ArmamentBullet", Owner());
  Owner().SetRotation(LookRotation(dir));
  // The step never passes the end: with 1.2 m left, a frame of 0.02 s would cover 1.8 m and is cut
  // to 1.2.
  Owner().SetPosition(Position() + dir * std::min(kSpeed * Time::Delta(), distance - flown));
}

}  // namespace game
