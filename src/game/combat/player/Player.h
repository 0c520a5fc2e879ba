#pragma once

#include <array>
#include <map>

#include "game/foundation/Singleton.h"
#include "game/foundation/Types.h"
#include "game/foundation/catalogues/ArsenalAssets.h"

namespace engine {
class AimSolver;
class LookAtSolver;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

class GunBase;
class HeavyMechineGun;
class PlayerAll;
class PlayerMotionControl;
class PlayerMoveControl;
class Rifle;
class Shotgun;
class Sniper;

// What the arms are busy with.
NAMED_ENUM(PlayerMotionType, None, Reload, Pullbolt);

// One of the weapon models on the body.
struct PlayerWeaponInfo {
  void Describe(Fields& fields);

  std::string id;
  Ref<Object> weapon;
  Ref<Object> firePoint;
  Ref<Object> shellPoint;
  Ref<ParticleSystem> particleSystem;  // the muzzle flash
};

// The character in play: its health, the weapon that it shows, and where it points.
class Player final : public Singleton<Player> {
 public:
  static constexpr Vec3 kParkingPlace{0, 1500, 0};
  static constexpr int kPellets = 8;

  void Describe(Fields& fields) override;
  void InitLevel(game::GunType gunType, int weather);

  // What it holds.
  void InitCurGun(game::GunType gt);
  void ChangeWeapon(game::GunType gt);
  void LaunchProp(PropType pt);
  void UpdateReloadRate();
  void UpdateFireRate();
  // Does nothing before a weapon has been held.
  void SetSkin();
  // Null when the body does not carry the weapon in use.
  const PlayerWeaponInfo* GetWeaponInfo(game::GunType gt) const;
  bool HoldsShotgun() const { return GunType == game::GunType::Rifle && arsenalInfo.IsShotgun(); }
  bool ArmsAreFree() const { return playerMotionType == PlayerMotionType::None; }
  bool GetHasBullet() const;

  // These go to the gun in hand.
  void OpenAim();
  void CloseAim();
  void OpenAimAnimator();
  void UpdateClip(bool hasBullet, bool clickReloadBtn);
  // Runs a gun's reload in place of any other, until it ends or the hands are needed for something else.
  void StartReload(Sequence reload);
  void StopReload() const { reloadSequence.Stop(); }

  // Health.
  void OnDie();
  void ReviveEvent();
  void AddHP(int value);
  void EatSelf();

  // Posture.
  void SetPositionWeight(bool isAdd);
  Sequence SetLookatWeight();
  void StopWeight() { weightSequence.Stop(); }
  void SetPlayerEnable(bool enable);
  void RoleRotate(float angle) { Owner().SetEulerAngles({0, angle, 0}); }

  Ref<PlayerMoveControl> playerMoveControl;
  Ref<PlayerMotionControl> playerMotionControl;
  Ref<PlayerAll> playerAll;
  Ref<Rifle> rifle;
  Ref<Shotgun> shotgun;
  Ref<Sniper> sniper;
  Ref<HeavyMechineGun> heavyMechineGun;  // only on its own levels
  Ref<AimSolver> aimIK;
  Ref<LookAtSolver> lookatIK;
  Ref<Object> PelvisPoint;
  Ref<Object> flowBlood;  // the pool left by the last death

  game::GunType GunType = game::GunType::Rifle;
  ArsenalInfo arsenalInfo;
  Ref<Object> resultGun;
  Ref<ParticleSystem> refleFireParticle;
  std::array<Ref<Object>, kPellets> shotgunFirePointTrans;
  Vec3 lastFirePoint = kZero;

  PlayerMotionType playerMotionType = PlayerMotionType::None;
  bool isDie = false;
  bool isAim = false;            // the sight is raised
  bool propAimComplete = false;  // the prop has been lifted to its hold pose
  bool firstGuide = false;       // the first tutorial waits for a zombie under the crosshair

 private:
  // A part of the ragdoll, with its place in the bind pose.
  struct BodyPart {
    Ref<RigidBody> body;
    Vec3 position;
    Quat rotation;
  };

  void OnBecameInstance() override;
  void Update() override;
  void OnClipEvent(std::string_view name) override;
  void AimEvent();
  void RifleStandEvent();
  void PropAimCompleteEvent() { propAimComplete = true; }

  void InitWeapons();
  void HideWeapons();
  void ShowGun(game::GunType gt);
  void MountHeavyGun();
  void FreeArms();
  void UpdateGunRates();
  Ref<GunBase> GunInHand() const;
  void GoLimp();
  void StandUp();
  Sequence BlendAimWeight(float target);

  std::vector<PlayerWeaponInfo> allWeaponInfo;
  std::map<std::string, PlayerWeaponInfo> weaponDic;
  std::vector<Ref<MeshRenderer>> meshRenderers;
  std::vector<BodyPart> ragdoll;
  SequenceHandle weightSequence;
  SequenceHandle reloadSequence;
};

}  // namespace game
