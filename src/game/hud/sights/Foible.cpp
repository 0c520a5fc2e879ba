#include "game/hud/sights/Foible.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/pools/PoolManager.h"

namespace game {

REGISTER_COMPONENT(Foible);

void Foible::Update() {
  if (!foiblePoint) return PoolManager::Ins()->Save(Owner());
  const Vec3 pixel = CameraSetting::Ins()->MainCamera->WorldToScreen(foiblePoint->Position());
  Owner().SetPosition({pixel.x, pixel.y, 0});
  // What lies behind the camera would be mirrored into view.
  Get<Image>()->SetEnabled(pixel.z > 0);
}

}  // namespace game
