/*
 * Manages the player's two weapon slots, each with its own capacity and bullets.
 * Global::UseWeaponIndex names the active slot and counts from 1, while the array counts from 0,
 * hence the "- 1" on access. InitLevel fills both magazines. Switch flips the index first and then
 * calls ChangeWeapon, which refits the player, camera, bullets and HUD from the slot that is now
 * active, and InitState, which redraws the buttons.
 */
#include "game/hud/bars/WeaponUI.h"

#include "engine/core/Log.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/guns/Sniper.h"
#include "game/combat/player/Player.h"
#include "game/foundation/Config.h"
#include "game/foundation/state/Global.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kSpareScale = 0.93F;

int CapacityOf(GunType type, int slot) {
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  const std::string id = arsenal.GetCurEquipedId(type, slot);
  // An empty slot holds no bullets, and the level and skin lookups below need an equipped weapon.
  if (id.empty()) return 0;
  const int clip = arsenal.GetCurEquipedArsenalInfoLevel(type, slot).clip;
  return WithSkinBonus(clip, Tables().skinMgr.GetUseSkinInfo(id).Clip);
}

const ArsenalInfo* WeaponIn(int slot) {
  return Tables().arsenalAssets.GetCurEquipedArsenalInfo(Player::Ins()->GunType, slot);
}

}  // namespace

REGISTER_COMPONENT(WeaponUI);

void WeaponUI::Slot::Describe(Fields& fields) {
  fields("weaponBtn", weaponBtn)("weaponLight", weaponLight)("weaponGunUI", weaponGunUI);
  fields("weaponBulletCountTxt", weaponBulletCountTxt);
}

void WeaponUI::Slot::Load(int count) {
  bullets = count;
  weaponBulletCountTxt->Set(fmt::format("{}/{}", bullets, capacity));
}

void WeaponUI::Describe(Fields& fields) {
  fields("gunSprite", gunSprite)("slots", slots)("bar", bar)("changeGunBtn", changeGunBtn);
  fields("cirLight", cirLight)("arrow", arrow);
}

void WeaponUI::OnCreate() { changeGunBtn->onClick.Connect(this, &WeaponUI::Switch); }

void WeaponUI::InitLevel(int curLevel) {
  // `number` runs 1, 2 beside slots[0] and slots[1], since the equipment tables count slots from
  // 1.
  for (int number = 1; Slot & slot : slots) {
    slot.capacity = CapacityOf(Player::Ins()->GunType, number++);
    slot.Load(slot.capacity);
  }
  PitchOnEffect();
  InitState();
  // The flag is touched only in the level that teaches the switch, because the && stops at the
  // level test elsewhere.
  cirLight->SetActive(curLevel == Config::GUIDE_CHANGE_GUN && PlayerPrefsData::SetFlag("GuideChangeGun"));
}

void WeaponUI::ShowBtn(bool show) { bar->SetActive(show); }

void WeaponUI::PitchOnEffect() { MainUI::Ins()->propUI->PitchOffEffect(); }

const WeaponUI::Slot& WeaponUI::Active() const { return slots.at(Global::UseWeaponIndex - 1); }

// UpdateClip and Active throw from at() if the index is anything but 1 or 2.
void WeaponUI::UpdateClip(int count) { slots.at(Global::UseWeaponIndex - 1).Load(count); }

void WeaponUI::Switch() {
  if (!WeaponIn(2)) return;
  // The light goes out on the first press that finds a second weapon, even if a tutorial then
  // holds back the switch.
  cirLight->SetActive(false);
  if (!MainUI::Ins()->IsGuideFree()) return;
  Global::UseWeaponIndex = Global::UseWeaponIndex == 1 ? 2 : 1;
  ChangeWeapon(Player::Ins()->GunType);
  InitState();
}

void WeaponUI::ChangeWeapon(GunType gt) {
  Model& model = GameMgr::Ins()->model;
  Player& player = *Player::Ins();
  model.GunType = gt;
  GameMgr::Ins()->InitCurGunProperty();
  player.ChangeWeapon(gt);
  CameraSetting::Ins()->ChangeWeapon(gt);
  BulletMgr::Ins()->InitLevel(model);

  MainUI& ui = *MainUI::Ins();
  ui.UpdateClip();
  ui.FireBtn->SetActive(true);
  ui.AIM->SetActive(false);
  // Puts away a prop that is in hand. None leads to TakeGun, which fits the same gun to the player
  // and camera once more.
  ui.propUI->ClickDropState(PropType::None);

  // The model takes over the bullets of the slot now active, so the two weapons don't share a
  // magazine. At 0 the player's own UpdateClip is called below.
  model.bulletCount = Active().bullets;
  if (gt == GunType::Rifle) ui.UpdateRifleClip(model.bulletCount);
  if (gt == GunType::Sniper) {
    player.sniper->PutAway();
    ui.UpdateSniperClip(model.bulletCount);
  }
  if (model.bulletCount <= 0) player.UpdateClip(false, false);

  // With the sight down, a press only raises it.
  CommonFireBtn::Ins()->Press();
  // Nobody lets go of this simulated press, so its held state is cleared by hand.
  CommonFireBtn::Ins()->fireDown = false;
}

void WeaponUI::InitState() {
  for (int number = 1; const Slot& slot : slots) {
    // Compared before `number` is raised on the next line; the other way round, the spare weapon
    // would be drawn as the one in hand.
    const bool inHand = number == Global::UseWeaponIndex;
    const ArsenalInfo* weapon = WeaponIn(number++);
    slot.weaponBtn->SetActive(weapon != nullptr);
    slot.weaponBtn->SetLocalScale(Vec3(inHand ? 1 : kSpareScale));
    slot.weaponLight->SetActive(inHand);
    // The sprite's name is resName, with "_light" after it for the weapon in hand. An empty slot
    // keeps its old picture, which its hidden button doesn't show.
    if (weapon) slot.weaponGunUI->sprite = FindSprite(inHand ? weapon->resName + "_light" : weapon->resName);
  }
  slots.back().weaponGunUI->SetNativeSize();
  arrow->SetActive(WeaponIn(2) != nullptr);
  arrow->SetLocalEuler({0, 0, Global::UseWeaponIndex == 1 ? 180 : 0});
}

Sprite WeaponUI::FindSprite(const std::string& name) const {
  const auto found = std::ranges::find(gunSprite, name, &Sprite::Name);
  if (found != gunSprite.end()) return *found;
  // A missing sprite is logged with its name and comes back empty, so the rest of the bar is still
  // drawn.
  Log::Error("{}: 找不到sprite：{}", Owner().Where("/WeaponUI/gunSprite"), name);
  return {};
}

}  // namespace game
