/*
 * Takes a zombie from its birth to the pursuit of its target. Init reads its row, chooses whom to
 * go for and either starts it at once or puts it in a waiting pose, from which WaitForWave
 * releases it when its wave has come. StartGame leads through a start motion or a random delay;
 * after the delay it gets its pace and path, and Update hands over to Pursue. Clip events resume
 * motion and time the attacks. The flags normalBirth and isStartGame decide which of these stages
 * Update serves.
 */
#include "game/level/zombies/Zombie.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/level/people/NPC.h"
#include "game/level/waves/ZombieWaveMgr.h"
#include "game/level/zombies/EnemyKit.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

// The speed is drawn between the two limits. With two states, a 1 or 2 is added to the name, as in
// walk_low1.
struct Pace {
  float slowest, fastest;
  const char* state;
  bool hasTwoStates;
};

// By MoveType.
constexpr std::array<Pace, 4> kPaces{{{0.2F, 0.8F, "walk_low", true},
                                      {0.8F, 1.4F, "walk_high", false},
                                      {1.6F, 2.2F, "run_low", true},
                                      {3.6F, 4.8F, "run_high", true}}};
constexpr float kSlowestRun = 2;
constexpr float kWalkSpeedRange = 1.3F;  // above the slowest walk, over which the clip doubles its pace

constexpr float kShortestStart = 0.5F;
constexpr float kLongestStart = 2;
constexpr float kStopDistance = 1;  // from anything but the player

constexpr float kRandomRange = 3;
constexpr float kShortestWander = 1;
constexpr float kWanderReach = 0.5F;
constexpr int kWanderTries = 101;
constexpr float kMeshReach = 2;

constexpr int kGroans = 3;
constexpr float kLongestGroanDelay = 6;

}  // namespace

REGISTER_COMPONENT(Zombie);

void Zombie::Describe(Fields& fields) { fields("Cap", Cap)("Head", Head)("neckPart", neckPart); }

void Zombie::OnCreate() {
  legs.Attach(Owner());
  nAgent = legs.agent;
  zombieAudioSource = Find<AudioSource>();
  zombieAni = Get<Animator>();
  zombieAni->SetInt("Walk", Random().Range(0, 2));
  _electricShockIndex = Random().Range(1, 3);
  ZE = Owner().FindAllInTree<ZombieEvent>();
  for (const Ref<ZombieEvent>& relay : ZE) {
    relay->HitEvent.Connect(this,
                            [this](PlayerPart part, int damage, bool hasFlyNum) { OnHit(part, damage, hasFlyNum); });
    relay->Hit_Electric_Event.Connect(this, &Zombie::OnHit_Electric);
  }
}

void Zombie::Init(const ZombieInfo& zi, MoveType mt, StartMotionType smt, bool isNormalBirth) {
  zombieCharacter = &Tables().zombieCharacterAssets.Row(Name());
  zombieInfo = zi;
  moveType = mt;
  startMotionType = smt;
  inWave = std::max(zi.InWave, 1);
  normalBirth = isNormalBirth;
  StartPosition = Position();
  InitHP();
  ChooseTarget();
  // Speed 0 keeps it in place without halting its legs, so Update still gets as far as
  // WaitForWave. ChooseGait sets the real speed.
  nAgent->speed = 0;
  zombieAni->SetFloat("Stand", Random().Chance(0.5F) ? 0.5F : 0);
  EnableAudio(SettingInfo::Current().HasAudio);
  if (normalBirth) return TakeWaitingPose();
  AimAtTarget();
  StartGame();
}

void Zombie::InitHP() { HP = MaxHP = zombieCharacter->HpIn(CurrentChapter()); }

void Zombie::ChooseTarget() {
  // A target that is missing or excluded is infinitely far, so it loses each comparison. If
  // nothing can be reached, the player is the target.
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const LevelCfg2& level = GameMgr::Ins()->curLevelCfg;
  const float toPlayer = level.Exclude ? kFar : Distance(Position(), Player::Ins()->Position());
  const float toNpc = npc ? Distance(Position(), npc->Position()) : kFar;
  const float toDefend = level.DefendPoint.RunAwayCount == 0 ? kFar : Distance(Position(), level.DefendPoint.Position);
  const bool outOfReach = level.HasVehicles || GameMgr::Ins()->model.GunType == GunType::Rocket;

  // With the player at 3, an NPC at 5 and the defended point at 8, the player is chosen. If the
  // player is out of reach, the same distances give the NPC.
  if (toNpc < toDefend && (outOfReach || toNpc < toPlayer)) {
    _ZombieType = ZombieType::ToNPC;
  } else if (outOfReach ? toDefend < kFar : toDefend < toPlayer && toDefend < toNpc) {
    _ZombieType = ZombieType::ToDefend;
  } else {
    _ZombieType = ZombieType::ToPlayer;
  }
}

void Zombie::AimAtTarget() {
  stopDistance = _ZombieType == ZombieType::ToPlayer ? zombieCharacter->StopDistance : kStopDistance;
  resultTarget =
      _ZombieType == ZombieType::ToNPC ? npc->GetNpcPosition() : ZombieMgr::Ins()->GetResultPosition(_ZombieType);
}

void Zombie::TakeWaitingPose() {
  // For the wait only; JoinWave brings back the type from the record.
  moveType = MoveType::LowWalk;
  switch (zombieInfo.NormalBirthAction) {
    case kWander:
      resultTarget = RandomRangePoint();
      // A wanderer needs the start at once to get a pace, while the others just hold their clip
      // until their wave.
      return StartGame();
    case kLie:
      return zombieAni->Play("goprone");
    case kFeed:
      // Starting at a random place in the clip keeps a group from moving in step.
      return zombieAni->PlayFrom("bite", Random().Value());
    default:
      return zombieAni->PlayFrom("stand", Random().Value());
  }
}

void Zombie::WaitForWave() {
  if (ZombieWaveMgr::Ins()->wave >= inWave) {
    InitArrows();
    // Counts from the moment the wave is reached: with a delay of 3 it joins 3 seconds later, and
    // goes on wandering until then.
    zombieInfo.DelayTime -= Time::Delta();
    if (zombieInfo.DelayTime <= 0) return JoinWave();
  }
  if (zombieInfo.NormalBirthAction == kWander && Distance(Position(), resultTarget) <= kWanderReach) {
    resultTarget = RandomRangePoint();
    nAgent->SetDestination(resultTarget);
  }
}

void Zombie::JoinWave() {
  // Cleared first, so that Update stops waiting and can go on to Pursue.
  normalBirth = false;
  moveType = zombieInfo.MoveType;
  AimAtTarget();
  // A wanderer shambles on until it has found its pace.
  nAgent->SetDestination(resultTarget);
  StartGame();
  // Comes last, so that it replaces a clip that StartGame has just played.
  if (zombieInfo.NormalBirthAction == kLie) zombieAni->Play("standup");
}

void Zombie::StartGame() {
  if (startMotionType != StartMotionType::Stand) return zombieAni->Play(NameOf(startMotionType));
  // A wanderer comes here a second time when it joins its wave. If its first delay were still
  // running, both would finish and choose a gait.
  starting.Stop();
  starting = Run(DelayStartGame(Random().Range(kShortestStart, kLongestStart)));
}

Sequence Zombie::DelayStartGame(float seconds) {
  co_await Seconds(seconds);
  // After the delay it also waits for play to be under way and for bullet time to be over.
  co_await Until([] {
    const GameState state = GameMgr::Ins()->gameState;
    return (state == GameState::Gameing || state == GameState::StartMotion) && !BulletMgr::Ins()->bulletTime;
  });
  isStartGame = true;
  ChooseGait();
  nAgent->SetDestination(resultTarget);
  // A held zombie has its pace and path by now but is not set moving here.
  if (!IsHeld()) ResumeMotion();
  // A wanderer passes through twice, so the check keeps it from getting a second marker.
  if (zombieCharacter->IsBig() && !foibleUI) foibleUI = ShowFoible(GetPartObj(ZE, PlayerPart::LeftKness));
}

void Zombie::ChooseGait() {
  if (zombieCharacter->HasOwnSpeed()) {
    nAgent->speed = zombieCharacter->MoveSpeed;
    // A speed of 2 already runs; 1.9 still walks.
    runName = nAgent->speed >= kSlowestRun ? "Run" : "Walk";
  } else {
    const Pace& pace = kPaces.at(int(moveType));
    nAgent->speed = Random().Range(pace.slowest, pace.fastest);
    runName = pace.state + (pace.hasTwoStates ? std::to_string(Random().Range(1, 3)) : "");
  }
  // At speed 0.85 this is 1 + 0.65 / 1.3 = 1.5. From 1.5 upwards it stays at 2.
  zombieAni->SetFloat("WalkSpeed", 1 + Clamp01((nAgent->speed - kPaces.front().slowest) / kWalkSpeedRange));
}

Vec3 Zombie::RandomRangePoint() const {
  for (int attempt = 0; attempt < kWanderTries; ++attempt) {
    // Measured from the birthplace, not from where it stands, so that it does not drift away over
    // many walks.
    const float x = StartPosition.x + Random().Range(-kRandomRange, kRandomRange);
    const float z = StartPosition.z + Random().Range(-kRandomRange, kRandomRange);
    const std::optional<Vec3> point = PointOnNavmesh({x, Position().y, z});
    // Points closer than 1 are refused, or it would arrive almost at once.
    if (point && Distance(*point, Position()) >= kShortestWander) return *point;
  }
  Log::Info("死循环 紧急退出");
  // Reached after 101 failed tries. This point has not been checked against the mesh.
  return StartPosition + kForward * kRandomRange;
}

std::optional<Vec3> Zombie::PointOnNavmesh(Vec3 position) { return Navigation::NearestPoint(position, kMeshReach); }

void Zombie::EnableAudio(bool enable) {
  if (!zombieAudioSource) return;
  // Stops a groan that is still waiting, so that switching the sound on twice does not leave two.
  groaning.Stop();
  zombieAudioSource->Stop();
  // Dice of its own: the sound switch must not change play.
  Dice voice(std::hash<float>()(StartPosition.x + StartPosition.z) + Time::Frame());
  // The upper bound is left out, so the number is 1, 2 or 3, and the groan comes within 6 seconds.
  if (enable) groaning = Run(Groan(voice.Range(1, kGroans + 1), voice.Range(0.0F, kLongestGroanDelay)));
}

Sequence Zombie::Groan(int number, float delay) {
  co_await Seconds(delay);
  zombieAudioSource->SetClip(AudioMgr::Ins()->GetAudioClip(fmt::format("ZombieGroan{}", number)));
  zombieAudioSource->Play();
}

void Zombie::Update() {
  ZombieBase::Update();
  if (Die) return;
  // Checked before walking, because the agent is off in a leap and the next line would return.
  if (legs.HasLanded()) Land();
  if (!legs.IsWalking()) return;
  if (normalBirth) return WaitForWave();
  if (isStartGame) Pursue();
}

void Zombie::OnClipEvent(std::string_view name) {
  // A state that is fading out still announces its events.
  if (Die || isBehit) return;
  if (name == "ClambStartGameEvent" || name == "JumpDownEvent") ResumeMotion();
  // The attack falls at the moment the clip announces it, not when the clip begins.
  if (name == "AttackPlayer") AttackPlayer();
  if (name == "AttackNPC") AttackNPC();
  if (name == "AttackWall") AttackWall();
}

}  // namespace game
