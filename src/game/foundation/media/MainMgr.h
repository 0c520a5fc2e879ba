#pragma once

#include "game/foundation/Types.h"

namespace game {

// The root of "Manager/MainMgr", which brings the managers of sound and sprites.
class MainMgr final : public Component {
  void OnCreate() override;
};

}  // namespace game
