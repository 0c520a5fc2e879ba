/*
 * Turns a bar in the world toward the camera each frame, and hands its object back to the pool
 * once the value falls to zero.
 */
#include "game/combat/props/Lifebar3d.h"

#include "engine/ui/Image.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/pools/PoolManager.h"

namespace game {

REGISTER_COMPONENT(Lifebar3d);

void Lifebar3d::Describe(Fields& fields) { fields.Required("fillValue", fillValue); }

void Lifebar3d::Update() { Owner().LookAt(CameraSetting::Ins()->Position()); }

void Lifebar3d::SetLifebar(float value) {
  fillValue->fill = Clamp01(value);
  if (value <= 0) PoolManager::Ins()->Save(Owner());
}

}  // namespace game
