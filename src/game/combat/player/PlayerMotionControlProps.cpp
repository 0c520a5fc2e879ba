/*
 * Plays the action of a prop and clears up when its clip ends. PropFire starts the state; the
 * clip's events then deal the bat's damage or call StopProp_Event, which brings back the buttons
 * and, if no further prop is held, the gun.
 */
#include "game/combat/player/Player.h"

#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/combat/props/Brandish.h"
#include "game/combat/props/PropMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kRocketButtonSeconds = 0.4F;

constexpr std::pair<PropType, std::string_view> kActions[] = {{PropType::Grenade, "GrendeAttack"},
                                                              {PropType::Electric, "ElectricAttack"},
                                                              {PropType::Rocket, "RocketAttack"},
                                                              {PropType::Painkiller, "bengdai"},
                                                              {PropType::BaseballBat, "Brandish"}};

void ReturnToGun(Player& player, MainUI& hud) {
  player.ChangeWeapon(player.GunType);
  hud.ResetFireBtnSprite(player.GunType);
  hud.weaponUI->PitchOnEffect();
  // An empty clip is handled last, because ChangeWeapon frees the arms and would stop a reload
  // begun before it.
  if (hud.weaponUI->CheckClipIsZero()) player.UpdateClip(false, false);
}

}  // namespace

void PlayerMotionControl::PropFire(PropType pt) {
  for (const auto& [prop, state] : kActions) {
    // A prop without a row in the table plays nothing.
    if (prop == pt) OnPlay(state);
  }
}

void PlayerMotionControl::StopProp_Event() {
  Player& player = *Player::Ins();
  MainUI& hud = *MainUI::Ins();
  Run(ShowFireButton());
  hud.ShowGunButtons(true);
  if (player.GunType == GunType::Rocket) {
    hud.propUI->ClickDropState(PropType::Rocket);
  } else {
    if (!PropMgr::Ins()->curProp) ReturnToGun(player, hud);
    CameraSetting::Ins()->SetSensitivity();
  }
  Brandish::DestroyAll();
  // The gait weights were refused while propFire was set, so the legs blend in from zero once it
  // is cleared.
  player.playerMoveControl->addLerp = 0;
  propFire = false;
}

Sequence PlayerMotionControl::ShowFireButton() {
  // With the rocket the button returns after 0.4 s; otherwise it shows at once.
  if (Player::Ins()->GunType == GunType::Rocket) co_await Seconds(kRocketButtonSeconds);
  MainUI::Ins()->FireBtn->SetActive(true);
}

void PlayerMotionControl::RepelEvent() {
  int damage = Tables().propAssets.GetCurPropInfo(PropType::BaseballBat).damage;
  // Half is rounded down in whole numbers: 25 becomes 37.
  if (GameMgr::Ins()->curRoleInfo.HasTalent(Talent::MeleeDamge)) damage += damage / 2;
  ZombieMgr::Ins()->Repel(damage);
}

}  // namespace game
