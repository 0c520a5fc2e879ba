#include "engine/scene/World.h"
#include "game/foundation/Types.h"

namespace game {

// The root of "Manager/MainMgr".
class MainMgr final : public Component {
  void OnCreate() override {
    Instantiate("Manager/AudioMgr", Owner());
    Instantiate("Manager/SpriteMgr", Owner());
  }
};

REGISTER_COMPONENT(MainMgr);

}  // namespace game
