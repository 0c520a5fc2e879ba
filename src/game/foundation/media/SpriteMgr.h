#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/Singleton.h"

namespace game {

class SpriteMgr final : public Singleton<SpriteMgr> {
 public:
  // None, with a logged error, for an unknown name.
  Sprite GetSprite(const std::string& name) const;
};

inline Sprite GetSprite(const std::string& name) { return SpriteMgr::Ins()->GetSprite(name); }

}  // namespace game
