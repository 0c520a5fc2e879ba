#pragma once

#include "engine/scene/Templates.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/catalogues/LevelCfg2.h"

namespace game {

class DefendPoint;
class ExplosiveBarrelScript;
class NPC;
class Zombie;
enum class ZombieType;

// Owns the actors of the running level, and answers for them as a crowd.
class ZombieMgr final : public Singleton<ZombieMgr> {
 public:
  void Describe(Fields& fields) override;

  void InitZombie(const LevelCfg2& cfg);
  void DestroyZombieInfo();
  void InitArrows() {}  // each zombie sets up its own
  // A copy of a template that lasts no longer than the level.
  Object& Place(const std::string& folder, const std::string& name, Vec3 position, Vec3 angles);

  // Makes, places, registers and sets up a zombie.
  Zombie& Spawn(const ZombieInfo& info, MoveType moveType, StartMotionType startMotion, bool isNormalBirth);
  void AddZombie(Ref<Object> enemy, bool isBoss);
  void RemoveZombie(Ref<Object> enemy, bool isBoss);
  void JuedgeEnterNextWave();
  bool HasZombieOfWave(int wave) const;
  // True when it was one too many.
  bool EnterDefendPoint(Ref<Object> zombie);
  // Damage 0 kills every zombie in range.
  void ExplosionDie(ExplosiveBarrelScript& barrel, int damage);
  void AddBarrelDebris(Ref<Object> debris) { RemoveWithLevel(debris); }
  // For whatever can outlast its maker, such as a helmet. May be empty.
  void RemoveWithLevel(Ref<Object> object) { levelObjects.push_back(object); }

  // Of the current wave. A position is zero when there is nobody.
  Vec3 GetNearPlayer() const;
  Ref<Object> GetNearCustomPoint(Vec3 point) const;
  // The aim point of the nearest enemy around the crosshair.
  Vec3 GetNearSight() const;
  bool HasInRangeZombie(Vec3 point, float radius) const;
  Ref<NPC> GetNearNpc(Vec3 position) const;
  Vec3 GetResultPosition(ZombieType zt) const;

  void OnPause();
  void OnResume();
  void OnFailed();
  void EnableAudio(bool enable);
  void Repel(int damage);
  void DestoryInPlayerNear(float radius);

  void NeckGushBlood(Ref<Object> parent);
  void DelayFlowBlood(Ref<Object> go, Ref<Object> part, bool isPlayer);
  void CloneKey(Vec3 position);

  // Templates.
  TemplateName explosionEffect;
  TemplateName feedingEffect;

  // The living, in the order of their coming.
  std::vector<Ref<Zombie>> zombieList;
  std::vector<Ref<Object>> bossList;
  std::vector<Ref<Object>> allEnemy;

  std::vector<Ref<NPC>> npcList;
  std::vector<Ref<Object>> barrierList;
  std::vector<Ref<Object>> barrelList;
  Ref<DefendPoint> defendPoint;
  bool isPelvisPoint = false;  // somebody lies dead, so zombies eat rather than attack
  bool existAttackPlayer = false;

 private:
  void Update() override;
  void UpdateLookButton();
  void PlaceCivilian(const NPCInfo& info);
  void PlaceDefendPoint(const DefendInfo& info);
  void PlaceObstacles(const LevelCfg2& cfg);
  Sequence FlowBlood(Ref<Object> go, Ref<Object> part, bool isPlayer);

  TemplateName neckBloodEffect;
  TemplateName bloodPoolEffect;
  std::vector<Ref<Zombie>> bodies;        // living and dead
  std::vector<Ref<Object>> levelObjects;  // all that is destroyed with the level
  float outTime = 0;                      // seconds without an enemy on the screen
};

}  // namespace game
