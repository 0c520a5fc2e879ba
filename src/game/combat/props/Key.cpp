/*
 * Flies a dropped key from above the zombie to its icon on the screen in half a second, credits it
 * and returns it to the pool.
 */
#include "game/combat/props/Key.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr float kDropHeight = 2;
constexpr float kFlightSeconds = 0.5F;

}  // namespace

REGISTER_COMPONENT(Key);

void Key::Init(Vec3 position) {
  startPos = position + kUp * kDropHeight;
  Owner().SetPosition(startPos);
  timer = 0;
  isMove = true;
  Particle->SetActive(true);
  keyViewPos = MainUI::Ins()->mainKeyViewPos;
}

void Key::Update() {
  if (!isMove) return;
  const Camera& camera = *CameraSetting::Ins()->MainCamera;
  // Worked out anew on each frame, because the icon's place in the world shifts with the camera.
  const Vec3 icon = camera.ViewportToWorld({keyViewPos, Distance(camera.Position(), startPos)});
  timer += Time::Delta() / kFlightSeconds;
  Owner().SetPosition(Lerp(startPos, icon, timer));
  if (timer > 1) Arrive();
}

void Key::Arrive() {
  // Ends the flight first, so that a later Update cannot credit the key twice.
  isMove = false;
  MainUI::Ins()->userData->UpdateDate(AssetModelType::Key, 1, false);
  MainUI::Ins()->ShowMainKeyUI(VarnholtGame::Assets().Key.Get());
  PoolManager::Ins()->Save(Owner());
}

}  // namespace game
