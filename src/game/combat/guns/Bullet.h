#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class TrailRenderer;
}

namespace game {

// The bullet that is seen. A sniper's also deals its hit, to whatever is in the line of fire when it arrives.
class Bullet final : public Component {
 public:
  void Init(std::string pool, Vec3 position, GunType kind, Ref<Object> firePoint);

  int damage = 0;  // of the sniper's hit that it dealt

 private:
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;
  Vec3 AimPoint(Ref<Object> firePoint) const;
  Sequence FlyAsSniperBullet();
  void Land(const Ray& lineOfFire);

  Ref<TrailRenderer> tr;
  std::string poolName;
  GunType gunType = GunType::Rifle;
  float speed = 20;  // metres a second
  Vec3 dir = kZero;
  float distanceLeft = 0;
};

// Only flies on.
class MachineGun_Bullet final : public Component {
  void Update() override;
};

}  // namespace game
