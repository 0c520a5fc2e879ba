#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/PerRun.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/Types.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class CameraView;
struct LevelCfg2;

// The camera rig: looks over the player's shoulder, takes the recoil, flies the intro and the defeat, and plays the
// level's music.
class CameraSetting final : public Singleton<CameraSetting> {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& fields) override;
  void OnClipEvent(std::string_view name) override;

  void InitLevel(game::GunType gt, LevelCfg2& cfg);
  void ChangeWeapon(game::GunType gt);
  // Ends every turn, move, shake, gift and music change of the level. Follows the game manager's levelEnding.
  void CancelPending();
  void QuiteGame();

  // Looking.
  void SetSensitivity();
  void PropSensitivity();
  // One look step round `point`, or round the player when that is zero.
  void CameraMove(bool isLockRot = false, Vec3 point = kZero);
  void RotateCamera(Vec3 targetPos, float delayTime);
  void SetCameraOffset(float lerp, bool isAdd);

  // Sway and recoil.
  void UpdateStability();
  void GunShake();
  void SniperFireAnimator();
  void RocketShake();
  void HeavyMechineShake();
  void ExplosiveEffect();

  // The intro and its gifts.
  void FinishMoveCameraEvent();
  void ReplaceClip(int clipId);
  static void ShowPlayerEvent();
  static void HidePlayerEvent();
  // Starts the gift on the rig. Either action may be empty.
  void DelayUnlockProp(float delayTime, PropType pt, Action startAction, Action endAction);

  // Backs away from the cause of a defeat until `viewDistance` from it.
  void Failed(Ref<Object> target, float time, bool isBulletKill, float viewDistance);
  // For a revive: also brings back the vehicle and the music, which the defeat took away.
  void StopFailedCamera();

  // Music.
  void OnPlay(const std::string& name, float volume, bool subLastAudio);
  void EnableAudio(bool enable);

  static inline PerRun<bool> isFire;  // the sight is fully open, so shots may be fired

  Ref<CameraView> cameraView;
  Ref<Camera> MainCamera;
  float SpeedFactor = 0.5F;   // the player's sensitivity, 0 to 1
  float RifleShakeIndex = 0;  // shots in this burst
  bool cameraMotion = false;  // the intro owns the camera
  bool rotateing = false;     // a turn towards a point is under way

 private:
  // Degrees. The vertical one is positive below the horizon.
  struct Angles {
    float vertical = 0;
    float horizontal = 0;
  };

  // One glide of an open scope, from where it was to near where the player last aimed.
  struct Sway {
    void Restart(Angles aim);
    Angles Step(Angles now, float amplitude);

    Angles last;
    Angles from;
    Angles offsetValue;
    float breatheTimer = 100;
  };

  void OnBecameInstance() override;
  void Update() override;

  void TakeUp(game::GunType gt);
  void PlaceAtStart(LevelCfg2& cfg);
  void SetLookSpeeds(float move, float zoom);
  void Look(Vec2 input);
  void Place(Vec3 point, float lag);
  void SetRoll(float degrees);
  Angles AnglesTowards(Vec3 targetPos, Angles near) const;
  Sequence RotateCameraLerp(Vec3 targetPos, float delayTime);

  Sequence Kick();
  Sequence ShakerMove(float value, float rate);
  Sequence ShakeRoll(float rate);
  Sequence ExplosiveShake();

  Sequence StartMove();
  void FollowIntro() const;
  Sequence Settle(Vec3 fromPosition, Quat fromRotation);
  void CreateVehicle();
  void DestroyVehicle();
  void GiveLevelGifts();
  Sequence UnlockProp(float delayTime, PropType pt, Action startAction, Action endAction);
  Sequence DelayFailed(Ref<Object> target, float time, float viewDistance);
  Sequence ChangeMusic(std::string name, float volume, bool subLastAudio);
  void UpdateFocus() const;

  Ref<Object> vehiclesPoint;
  Ref<Object> mount;  // between rig and camera: takes up the gap between an intro's end and the player's view
  std::array<ControllerPtr, 2> Racs;  // for the intros, and for play
  Ref<Animator> cameraAni;
  Ref<AudioSource> audioSource;
  Ref<Object> vehicles;
  game::GunType GunType{};

  float MoveSpeed = 1;  // degrees for a unit of look input
  float ZoomMoveSpeed = 0.2F;
  Angles wanted{0, 90};
  float rollAngle = 0;
  std::int64_t lookFrame = -1;    // the last one whose input has been taken
  std::int64_t smoothFrame = -1;  // the last one in which a scope has caught up a little

  float nearPlane = 0;  // the camera's own, outside the failure move

  // Offsets from the player, in the rig's own frame.
  Vec3 distance;
  Vec3 normalDistance;
  Vec3 zoomDistance;
  Vec3 tempDistance;
  Vec3 kick = kZero;  // added for a moment by a shot

  Sway sway;
  float ZoomShakeValue = 0.3F;  // degrees, as are the next two
  float RifleShakeMaxValue = 0.2F;
  float RifleShakeValue = 0;

  SequenceHandle roll;
  SequenceHandle explosionShake;
  SequenceHandle failedMove;
  SequenceHandle musicChange;
};

}  // namespace game
