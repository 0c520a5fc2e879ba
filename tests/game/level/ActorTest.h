/*
 * Empties the first level before each test so that the test alone decides what stands in the
 * street, then offers short calls to start the level, spawn, shoot and measure. What the level
 * reads at its start has to be written before Play; zombies are added after it, through the
 * running manager.
 */
#pragma once

#include "engine/scene/World.h"
#include "game/combat/player/Player.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/support/GameTest.h"

namespace game {

// The street of level 1, emptied. A test fills `Level()` and calls Play.
class ActorTest : public GameTest {
 protected:
  void SetUp() override {
    PrepareVeteran(12);
    LaunchGame();
    Level().ZombieInfos = {};
    Level().ZombieWaveInfos = {};
    Level().ArmamentInfo.resize(100);  // counted, but never made: no kill wins the level
  }

  static LevelCfg2& Level() { return Tables().dataAssetsManager2.levelCfgs.front(); }
  void Play() { PlayLevel(1); }

  // Offsets are added to the level's first camera point in world axes: Ahead(10, 1) lies 10
  // further along z and 1 along x, at that point's own height.
  static Vec3 Ahead(float metres, float right = 0) { return Level().CameraPosAndRot[0] + Vec3(right, 0, metres); }
  static ZombieMgr& Zombies() { return *ZombieMgr::Ins(); }
  static IGameModel& Run() { return VarnholtGame::Game(); }
  static int Kills() { return GameMgr::Ins()->model.KillZombieCount; }

  static Ref<Zombie> Add(const std::string& id, Vec3 position, MoveType pace = MoveType::HightRun,
                         StartMotionType entrance = StartMotionType::Stand) {
    return Zombies().Spawn({.ZombiePosition = position, .ZombieAngle = {0, 180, 0}, .ZombieID = id}, pace, entrance,
                           false);
  }

  // For tests whose walking or hits count only once the entrance is over.
  Ref<Zombie> AddStarted(const std::string& id, Vec3 position, MoveType pace = MoveType::HightRun) {
    const Ref<Zombie> zombie = Add(id, position, pace);
    EXPECT_TRUE(RunUntil([&] { return zombie->isStartGame; }));
    return zombie;
  }

  static void Shoot(const HitBoxes& boxes, PlayerPart part, int damage) {
    GetPartObj(boxes, part).Get<ZombieEvent>()->ExecuteHit(damage, true);
  }
  static void Kill(Ref<Zombie> zombie) { Shoot(zombie->ZE, PlayerPart::Pelvis, zombie->HP); }

  // How far it gets in that time.
  float Covered(Ref<Object> object, float seconds) {
    // A straight line between start and end, so a walker that comes back to its start has covered
    // 0.
    const Vec3 from = object->Position();
    RunFor(seconds);
    return Distance(from, object->Position());
  }
};

}  // namespace game
