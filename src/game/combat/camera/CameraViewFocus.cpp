/*
 * Picks an aperture and blur to suit the held prop or gun and writes them, with a focus distance,
 * to the depth of field. SetFocus and NormalDof both go through StartUIDOF, which writes nothing
 * unless InitQuatily was last given 1.
 */
#include "engine/render/Camera.h"

#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr Lens kNormalLens{.focusDistance = 13, .aperture = 0.06F, .blurAmount = 0.334F};
// This lens and those below it set no focus distance, since SetFocus takes only aperture and blur
// from them.
constexpr Lens kPropLens{.aperture = 0.5F, .blurAmount = 0.334F};
constexpr Lens kPistolLens{.aperture = 0.4F, .blurAmount = 0.4F};
constexpr Lens kShotgunLens{.aperture = 0.1F, .blurAmount = 0.3F};
constexpr Lens kRifleLens{.aperture = 0.5F, .blurAmount = 0.3F};
constexpr Lens kScopeLens{.aperture = 3, .blurAmount = 0.334F};

// A prop in hand outranks the gun: one that is not aimed gives `otherwise` at once. SetFocus
// passes the current lens as `otherwise`, so in that case only the distance changes.
Lens AimingLens(const Lens& otherwise) {
  if (const PropType prop = MainUI::Ins()->propUI->CurPropType(); prop != PropType::None) {
    const bool aimed = prop == PropType::Grenade || prop == PropType::Electric || prop == PropType::Rocket;
    return aimed ? kPropLens : otherwise;
  }
  const GunType type = GameMgr::Ins()->model.GunType;
  if (type == GunType::Pistol) return kPistolLens;
  if (type == GunType::Rifle) return Player::Ins()->arsenalInfo.IsShotgun() ? kShotgunLens : kRifleLens;
  return type == GunType::Sniper && *CameraSetting::isFire ? kScopeLens : otherwise;
}

}  // namespace

void CameraView::InitQuatily(int hightQuatily) {
  hasDOF = hightQuatily == 1;
  // Once hasDOF is false StartUIDOF writes nothing more, so the last blur has to be cleared here
  // or it would stay.
  if (!hasDOF) depthOfField->blurAmount = 0;
}

void CameraView::NormalDof() {
  StartUIDOF(kNormalLens.focusDistance, kNormalLens.aperture, kNormalLens.blurAmount);
  if (hasDOF) *CameraSetting::isFire = false;
}

void CameraView::SetFocus(float distance) {
  const Lens lens = AimingLens(*depthOfField);
  StartUIDOF(distance, lens.aperture, lens.blurAmount);
}

void CameraView::StartUIDOF(float focus, float aperture, float blurAmount) {
  if (hasDOF) static_cast<Lens&>(*depthOfField) = {focus, aperture, blurAmount};
}

}  // namespace game
