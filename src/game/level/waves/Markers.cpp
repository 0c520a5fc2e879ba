/*
 * Keeps level records in step with the objects laid out in a scene. Each frame the points copy
 * their own position into their record and name their object after it, and the component above
 * them gathers those records. The wave marker instead totals the times of its batches at Start or
 * on request.
 */
#include "game/level/waves/Markers.h"

namespace game {

REGISTER_COMPONENT(ZombieSpawnPointEditor);
REGISTER_COMPONENT(NpcPoint);
REGISTER_COMPONENT(Point);
REGISTER_COMPONENT(PlayerMovePoint);

void ZombieSpawnPointEditor::Describe(Fields& fields) {
  fields("wave", wave)("startMotionType", startMotionType)("spawnInfos", spawnInfos);
  fields("lowWalk", lowWalk)("hightWalk", hightWalk)("LowRun", LowRun)("hightRun", hightRun);
}

void ZombieSpawnPointEditor::Recalculate() {
  time = 0;
  for (SpawnInfo& batch : spawnInfos) {
    batch.CalculateTime();
    time += batch.time;
  }
  Owner().name = fmt::format("{}Wave", wave);
  if (!spawnInfos.empty()) Owner().name += fmt::format("{}", spawnInfos.front().startTime);
}

void NpcPoint::Update() {
  NPCPointInfo.MovePosition = Position();
  Owner().name = fmt::format("Point_{}", NPCPointInfo.PointIndex);
}

void Point::Update() {
  playerMoveInfo.position = Position();
  Owner().name = fmt::format("{}_{}_({}s)", playerMoveInfo.wave, playerMoveInfo.point, playerMoveInfo.delayMoveTime);
}

void PlayerMovePoint::Update() {
  // Emptied first, since the list is built anew in each frame.
  playerMoveInfo.clear();
  for (const Ref<Point>& point : Owner().FindAllInTree<Point>()) playerMoveInfo.push_back(point->playerMoveInfo);
}

}  // namespace game
