/*
 * Shakes the view for shots and explosions. Rifle recoil changes the wanted angles over the time
 * between two shots, and the rig shows it at the next CameraMove. Other guns in GunShake get a
 * short kick, and an explosion swings both roll and offset. Single shots add up, while the roll
 * and the explosion allow one sequence at a time.
 */
#include "game/combat/camera/CameraSetting.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/foundation/tables/Tables.h"

namespace game {
namespace {

constexpr float kWidestRoll = 0.8F;    // degrees
constexpr float kRollOutShare = 0.3F;  // of the time between two shots

// Negative is upwards, as the vertical angle grows below the horizon.
constexpr float kKickPitch = -0.1F;
constexpr Vec3 kKickOffset{0, 0.1F, -0.2F};
constexpr float kKickSeconds = 0.05F;

constexpr float kBlastRoll = -5;
constexpr Vec3 kBlastOffset{0, 1, 1};
constexpr float kBlastQuarter = 1.0F / 30;  // seconds from rest to one side

// Degrees of recoil or sway of that class's weapon in hand.
float Amplitude(GunType type) {
  const TableSet& tables = Tables();
  const int skin = tables.skinMgr.GetUseSkinInfo(tables.arsenalAssets.GetCurUseId(type)).StabilizeValue;
  const int steadiness = skin + tables.roleAssets.GetCurUseRole().stablity;
  // A value of 0.2 with 10 from the skin and 15 from the role gives 0.2 * 0.75 = 0.15.
  return tables.arsenalAssets.GetCurUseArsenalInfoLevel(type).stabilizeValue * (1 - float(steadiness) / 100);
}

// Goes to 1, to -1 and back to rest, in four quarters.
float Zigzag(float quarters) {
  if (quarters < 1) return quarters;
  // 1.5 gives 0.5, 2.5 gives -0.5 and 3.5 gives -0.5 again. The cap at 0 makes a last frame that
  // runs past 4 end exactly at rest.
  return quarters < 3 ? 2 - quarters : std::min(quarters - 4, 0.0F);
}

}  // namespace

void CameraSetting::UpdateStability() {
  RifleShakeMaxValue = Amplitude(game::GunType::Rifle);
  ZoomShakeValue = Amplitude(game::GunType::Sniper);
}

void CameraSetting::GunShake() {
  const Ref<Player> player = Player::Ins();
  if (player->GunType == game::GunType::Rifle) {
    if (player->HoldsShotgun()) cameraAni->PlayFrom("pengzi01");
    // A shotgun stays at the first step, while other rifles climb until the sight is opened anew
    // or a level starts.
    RifleShakeIndex = player->HoldsShotgun() ? 1 : RifleShakeIndex + 1;
    const float rate = BulletMgr::Ins()->rate;
    Run(ShakerMove(std::min(RifleShakeValue * RifleShakeIndex, RifleShakeMaxValue), rate));
    // ShakeRoll writes the angle outright, so two would fight over it. ShakerMove only adds its
    // share, so several may overlap.
    roll.Stop();
    roll = Run(ShakeRoll(rate));
  } else {
    Run(Kick());
  }
}

Sequence CameraSetting::ShakerMove(float value, float rate) {
  const float drift = Random().Range(-value, value);
  for (float done = 0; done < 1;) {
    co_await NextFrame();
    // The cap makes the steps add up to exactly one whole, whatever the frame rate.
    const float next = std::min(done + Time::Delta() / rate, 1.0F);
    wanted.vertical -= value * (next - done);
    wanted.horizontal += drift * (next - done);
    done = next;
  }
}

Sequence CameraSetting::ShakeRoll(float rate) {
  // Starts from the present roll, so a shot that cuts off the last one causes no jump.
  const float start = rollAngle;
  const float peak = Random().Range(0.0F, kWidestRoll);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() / rate;
    SetRoll(t < kRollOutShare ? Lerp(start, peak, t / kRollOutShare)
                              : Lerp(peak, 0.0F, (t - kRollOutShare) / (1 - kRollOutShare)));
  }
}

// Turns the rig at once and also keeps the value, because Place writes the roll again from
// rollAngle.
void CameraSetting::SetRoll(float degrees) {
  rollAngle = degrees;
  const Vec3 shown = Owner().EulerAngles();
  Owner().SetEulerAngles({shown.x, shown.y, degrees});
}

// Adds its offsets and later takes the same amounts away, rather than restoring saved values.
// Drags and other kicks in between therefore survive: two overlapping shots reach -0.2 degrees and
// return to 0.
Sequence CameraSetting::Kick() {
  wanted.vertical += kKickPitch;
  kick += kKickOffset;
  CameraMove();
  co_await Seconds(kKickSeconds);
  wanted.vertical -= kKickPitch;
  kick -= kKickOffset;
  CameraMove();
}

void CameraSetting::SniperFireAnimator() {
  const Ref<Player> player = Player::Ins();
  if (!*isFire || player->GunType != game::GunType::Sniper) return;
  cameraAni->Play(player->arsenalInfo.IsSingleShot() ? "jujiq_01" : "jujiq_02");
}

void CameraSetting::RocketShake() { cameraAni->PlayFrom("rocket"); }

void CameraSetting::HeavyMechineShake() { cameraAni->PlayFrom("heavyMechine"); }

void CameraSetting::ExplosiveEffect() {
  explosionShake.Stop();
  // A shake that was stopped midway would leave its offset in here.
  distance = tempDistance;
  explosionShake = Run(ExplosiveShake());
}

Sequence CameraSetting::ExplosiveShake() {
  for (float quarters = 0; quarters < 4;) {
    co_await NextFrame();
    quarters += Time::Delta() / kBlastQuarter;
    rollAngle = kBlastRoll * Zigzag(quarters);
    // Worked out from tempDistance in each frame, so that nothing builds up.
    distance = tempDistance + kBlastOffset * Zigzag(quarters);
    CameraMove(true);
  }
}

}  // namespace game
