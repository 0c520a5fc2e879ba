#pragma once

#include "game/foundation/Singleton.h"
#include "game/foundation/Types.h"
#include "game/foundation/catalogues/ArsenalAssets.h"

namespace engine {
struct RayHit;
}

namespace game {

struct Model;
class ZombieEvent;

// Decides what each shot hits and shows it, and fires the automatic rifles.
class BulletMgr final : public Singleton<BulletMgr> {
 public:
  // Also at a change of weapon.
  void InitLevel(const Model& model);
  void UpdateFireRate();
  // From a pellet point or a mounted gun's muzzle, or else through the crosshair.
  void FireBullet(Ref<Object> firePoint = {});
  // Of a whole shot on that part.
  int DamageTo(const ZombieEvent& relay) const;

  // Pooled effects, which return by themselves.
  Ref<Object> GetHitObj(bool isBlood, Vec3 point);
  void ShowImpact(const RayHit& hit);
  void GetShell(Vec3 pos, Quat rot, Vec3 scale);
  void GetHeadShot(Vec3 position);

  // The kill camera.
  void FinishBulletTime();
  void DestoryBulletTime(float delayTime);

  float timer = 0;    // seconds since the last automatic shot
  float rate = 0.2F;  // seconds between them
  float headshot = 0;
  ArsenalInfo arsenalInfo;
  bool bulletTime = false;  // until a moment after the kill camera has ended
  Ref<Object> bulletTimeCamera;

 private:
  void Update() override;
  void FireRifle();
  // False when the kill camera has taken the shot over.
  bool Strike(const RayHit& hit, bool isPellet);
  void StrikeScenery(const RayHit& hit);
  void Wound(Ref<ZombieEvent> relay, int damage, Vec3 point);
  static bool EarnsKillCamera(const ZombieEvent& relay, int damage, Vec3 point);
  void StartKillCamera(Ref<ZombieEvent> relay, int damage, Vec3 point);
  void DropKillCamera();
  Sequence DropKillCameraSoon();
  void ShowBullet(Ref<Object> firePoint);
  void PlayShot();
  Ref<Object> PlaceEffect(const std::string& pool, Vec3 point, float yaw, float seconds);

  SequenceHandle killCameraEnd;
};

}  // namespace game
