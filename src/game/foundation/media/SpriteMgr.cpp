/*
 * Asks Sprite::Find on each call and keeps no sprite itself; a miss is logged.
 */
#include "game/foundation/media/SpriteMgr.h"

#include "engine/core/Log.h"

namespace game {

REGISTER_COMPONENT(SpriteMgr);

Sprite SpriteMgr::GetSprite(const std::string& name) const {
  Sprite sprite = Sprite::Find(name);
  if (!sprite) Log::Error("找不到sprite：{}", name);
  return sprite;
}

}  // namespace game
