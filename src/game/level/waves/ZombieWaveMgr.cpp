/*
 * Builds the spawn points of a level and steps through its waves. InitLevel sorts the player's
 * moves and the spawn points by wave, finds the last wave and enters the first. Entering a wave
 * wakes its spawn points, turns the camera and sends the player walking; as each spawn point
 * finishes, it calls RemoveSpawnPoint, which asks ZombieMgr to judge whether the next wave is due.
 * A wave may also start the countdown to a lesson about a prop.
 */
#include "game/level/waves/ZombieWaveMgr.h"

#include "engine/core/Log.h"
#include "engine/framework/Scheduler.h"
#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/foundation/Config.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"
#include "game/level/waves/SpawnPoints.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {

// A prop that is given and taught once, some seconds into a wave.
struct ZombieWaveMgr::Lesson {
  int level, wave, seconds;
  const char* key;
  PropType prop;
  GuideType guide;
  bool resetsMotion;
};

REGISTER_COMPONENT(ZombieWaveMgr);

void ZombieWaveMgr::InitLevel(const LevelCfg2& cfg) {
  playerMoveInfoDic.clear();
  for (const PlayerMoveInfo& move : cfg.PlayerMoveInfos.playerMoveInfo) playerMoveInfoDic[move.wave].push_back(move);
  zombieSpawnPointDic.clear();
  wave = lastWave = 0;
  // Placed zombies count here, and MakeSpawnPoints raises the number further for spawn points and
  // bosses, so it must run before EnterNextWave.
  for (const ZombieInfo& zombie : cfg.ZombieInfos.zombieInfos) lastWave = std::max(lastWave, zombie.InWave);
  MakeSpawnPoints(cfg);
  EnterNextWave();
}

void ZombieWaveMgr::MakeSpawnPoints(const LevelCfg2& cfg) {
  for (const ZombieWaveInfo& info : cfg.ZombieWaveInfos.zombieWaveInfos) {
    // ZombieSpawnPoint needs at least one batch, since StartTime reads the front of its queue.
    if (info.spawnInfo.empty()) continue;
    const Ref<Object> point = zombieSpawnPointDic[info.wave].emplace_back(NewObject("ZombieSpawnPoint"));
    // Asleep until StartSpawnPoints wakes it, or its batches would count down before their wave.
    // Boss points stay active, because they check the wave themselves.
    point->SetActive(false);
    point->Add<ZombieSpawnPoint>()->Init(info);
    ZombieMgr::Ins()->RemoveWithLevel(point);
    lastWave = std::max(lastWave, info.wave);
  }
  for (const BossInfo& info : cfg.BossInfos.bossInfos) {
    const Ref<Object> point = NewObject("BossSpawnPoint");
    point->Add<BossSpawnPoint>()->Init(info);
    ZombieMgr::Ins()->RemoveWithLevel(point);
    lastWave = std::max(lastWave, info.birthInWave);
  }
}

void ZombieWaveMgr::EnterNextWave() {
  // The walks of waves that are passed over still lead to the next firing point.
  std::vector<PlayerMoveInfo> moves;
  // If wave 2 has neither spawn points nor zombies, the step from wave 1 goes on to wave 3 and
  // joins the moves of both. The check against lastWave ends the loop even if the last wave is
  // empty. Lessons of the waves passed over are still started.
  do {
    ++wave;
    StartLesson();
    const std::vector<PlayerMoveInfo>& more = playerMoveInfoDic[wave];
    moves.insert(moves.end(), more.begin(), more.end());
  } while (wave < lastWave && !CurWaveExist() && !ZombieMgr::Ins()->HasZombieOfWave(wave));
  StartSpawnPoints();
  if (!moves.empty()) Player::Ins()->playerMoveControl->LaunchMove(moves);
}

void ZombieWaveMgr::StartSpawnPoints() {
  if (!CurWaveExist()) return Log::Info("<color=red>波次结束</color>");
  Ref<ZombieSpawnPoint> earliest;
  for (const Ref<Object>& object : zombieSpawnPointDic[wave]) {
    object->SetActive(true);
    const Ref<ZombieSpawnPoint> point = object->Get<ZombieSpawnPoint>();
    // On a tie the later one in the list wins.
    if (!earliest || point->StartTime() <= earliest->StartTime()) earliest = point;
  }
  if (wave == 1) return;
  lookatPoint = earliest->Position();
  CameraSetting::Ins()->RotateCamera(lookatPoint, earliest->StartTime());
}

bool ZombieWaveMgr::CurWaveExist() const {
  const auto points = zombieSpawnPointDic.find(wave);
  return points != zombieSpawnPointDic.end() && !points->second.empty();
}

void ZombieWaveMgr::RemoveSpawnPoint(int waveIndex, Ref<Object> point) {
  // Taken out before the judging, so that CurWaveExist no longer counts it.
  std::erase(zombieSpawnPointDic[waveIndex], point);
  ZombieMgr::Ins()->JuedgeEnterNextWave();
}

void ZombieWaveMgr::StartLesson() {
  using namespace Config;
  // Static, because the callbacks below hold references to a lesson long after this method has
  // returned.
  static constexpr std::array<Lesson, 2> kLessons{{
      {UNLOCK_GRENADE_LEVEL, UNLOCK_GRENADE_WAVE, UNLOCK_GRENADE_TIME, "UnlockGrenade", PropType::Grenade,
       GuideType::GuideGrenade, true},
      {UNLOCK_UNLIMITED_LEVEL, UNLOCK_UNLIMITED_WAVE, UNLOCK_UNLIMITED_TIME, "UnlockUnlimited", PropType::Unlimited,
       GuideType::GuideUnlimited, false},
  }};
  for (const Lesson& lesson : kLessons) {
    if (lesson.level != GameMgr::Ins()->model.CurLevel || lesson.wave != wave || PlayerPrefsData::HasKey(lesson.key))
      continue;
    unlockCountDown = float(lesson.seconds);
    Scheduler::EveryFrame().Connect(this, [this, &lesson] { CountDownTo(lesson); });
  }
}

void ZombieWaveMgr::CountDownTo(const Lesson& lesson) {
  // Time counts only during play and while the run is undecided.
  if (!GameMgr::Ins()->IsPlaying() || GameMgr::Ins()->RunOutcome() != Outcome::Open) return;
  unlockCountDown -= Time::Delta();
  if (unlockCountDown > 0) return;
  // Disconnected before the lesson starts, or the next frame would start it again.
  Scheduler::EveryFrame().Disconnect(this);
  CameraSetting::Ins()->DelayUnlockProp(0, lesson.prop, nullptr, [&lesson] {
    MainUI::Ins()->GameUI->SetActive(true);
    MainUI::Ins()->propUI->GuideSwitchProp(lesson.guide, lesson.resetsMotion);
  });
  CameraSetting::Ins()->RotateCamera(lookatPoint, 0);
  // StartLesson looks for this key, so the lesson is not given a second time.
  PlayerPrefsData::SetFlag(lesson.key);
}

}  // namespace game
