/*
 * Draws the ammunition part of the display: the row of sniper rounds, the fill bar with its count,
 * the reload fill and the face of the fire button. UpdateClip() rebuilds this from the game
 * manager's model, while UpdateClip(float) follows a reload and swaps the sight out and back in. A
 * prop takes the fire button over through ChangePropUpdateUI, and ResetFireBtnSprite hands it back
 * to the gun. InitBulletUI has to run before UpdateSniperClip, which only colours icons that
 * already exist.
 */
#include "game/hud/MainUI.h"

#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kSpentAlpha = 0.1F;
constexpr const char* kPropFace = "hjt01";

const char* FireSpriteOf(GunType type) {
  switch (type) {
    case GunType::Pistol:
      return "pistol";
    case GunType::Rifle:
      return "Fire";
    case GunType::Sniper:
      return "zhunxing";
    default:
      return nullptr;
  }
}

const char* IconOf(PropType prop) {
  switch (prop) {
    case PropType::Rocket:
      return "su01";
    case PropType::Grenade:
      return "su02";
    case PropType::Electric:
      return "su03";
    default:
      return nullptr;
  }
}

}  // namespace

void MainUI::UpdateClip() {
  const Model& model = GameMgr::Ins()->model;
  ResetFireBtnSprite(model.GunType);
  ShowRifleInfo(false);
  InitBulletUI(model.MaxBulletCount, model.GunType);
  // Called for any gun, not just a sniper, because it also hides the reload fill.
  UpdateSniperClip(model.bulletCount);
  UpdateZombieCount(model);
  propUI->PitchOffEffect();
}

void MainUI::UpdateClip(float value) {
  // A value of 1 or more ends the reload: the fill drops to 0 and the sight of the current gun
  // returns.
  const bool reloading = value < 1;
  UpdateClipFillImg->SetActive(reloading);
  UpdateClipFillImg->fill = reloading ? value : 0;
  if (reloading) {
    HideAllSight();
  } else {
    SetSight(Player::Ins()->arsenalInfo.id);
  }
}

void MainUI::UpdateRifleClip(const Model& model) { UpdateRifleClip(model.bulletCount); }

void MainUI::UpdateRifleClip(int bulletCount) {
  // The divisor is at least 1, so a maximum of zero does no harm. With 12 of 30 rounds the bar
  // stands at 0.4.
  FillValue->fill = float(bulletCount) / float(std::max(GameMgr::Ins()->model.MaxBulletCount, 1));
  CountValue->Set(fmt::format("X{}", bulletCount));
}

void MainUI::InitBulletUI(int maxBulletCount, GunType gt) {
  // The exchange empties the member before the icons are destroyed, so a gun other than a sniper
  // leaves with an empty row.
  for (const Ref<Image>& bullet : std::exchange(sniperBullets, {})) bullet->Owner().Destroy();
  if (gt != GunType::Sniper) return;
  for (int i = 0; i < maxBulletCount; ++i) {
    sniperBullets.push_back(Instantiate("UI/BulletUI", SniperBulletParent)->Get<Image>());
  }
}

void MainUI::UpdateSniperClip(int value) {
  // Rounds vanish from the end of the row: with a value of 3 and five icons, indexes 0 to 2 are
  // opaque and 3 and 4 fade to 0.1.
  for (int i = 0; const Ref<Image>& bullet : sniperBullets)
    bullet->color = kWhite.WithAlpha(i++ < value ? 1 : kSpentAlpha);
  UpdateClipFillImg->SetActive(false);
}

// While the first guide panel exists the counter stays hidden, even when asked to show.
void MainUI::ShowRifleInfo(bool isShow) { RifleBullet->SetActive(isShow && !firstGuidePanel); }

void MainUI::ResetFireBtnSprite(GunType gt) {
  if (gt == GunType::Rocket) return;
  PropImg->SetEnabled(false);
  // The mounted gun keeps what the button shows, unless that is the bare face that was behind a prop.
  Sprite& face = FireBtn->Get<Image>()->sprite;
  if (const char* name = FireSpriteOf(gt)) {
    face = GetSprite(name);
  } else if (face.Name() == kPropFace) {
    face = GetSprite(FireSpriteOf(GunType::Rifle));
  }
}

void MainUI::ChangePropUpdateUI(PropType pt) {
  UpdateClipFillImg->SetActive(false);
  AIM->SetActive(false);
  ShowRifleInfo(false);
  ShowGunButtons(false);
  FireBtn->Get<Image>()->sprite = GetSprite(kPropFace);
  FireBtn->SetActive(!CameraSetting::Ins()->cameraMotion && Player::Ins()->GunType != GunType::Rocket);
  const char* icon = IconOf(pt);
  // A prop without an icon hides the image, so the icon of the prop before it does not linger.
  PropImg->SetEnabled(icon != nullptr);
  if (icon) PropImg->SetSpriteAtNativeSize(GetSprite(icon));
}

void MainUI::ShowGunButtons(bool show) {
  AimBtn->SetActive(show);
  updateClipBtn->SetActive(show);
}

}  // namespace game
