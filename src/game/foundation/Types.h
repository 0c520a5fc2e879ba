/*
 * Lists the enumerations that the game's systems share, and turns their values into the text
 * identifiers of tables and saves. A member without a number takes the one after its neighbour, so
 * a new member in the middle would shift those behind it. Some enumerations also serve as array
 * positions elsewhere, which ties their order to that code.
 */
#pragma once

#include <string>

#include "engine/core/Enum.h"

// The game's shared vocabulary. The numbers stand in tables and saves, so they must not change.
namespace game {

using namespace engine;

NAMED_ENUM(GameState, Home, StartMotion, Gameing, Pause, Failed, Victory);
NAMED_ENUM(GameFailedType, None, PlayerDie, NpcDie, ZombieRunAway);
NAMED_ENUM(LevelMode, Level, Defend);

NAMED_ENUM(GunType, Sniper, Rifle, Pistol, Rocket, HeavyMachineGun, Prop = 999);
// Two runs of numbers: MP5 to M4GL530 are 1001 to 1010, and KAR98K to KAR98K_Gold are 2001 to
// 2007.
NAMED_ENUM(GunName, MP5 = 1001, BenelliM4, M416, AK47, AK47_Gold, SCAR, P90, MachineGun, M870, M4GL530, KAR98K = 2001,
           DragunovSVD, M24, AWM, BarrettM82A1, MK14EBR, KAR98K_Gold);
// None is 0 and also marks gold in the prize table of PropWeight.
NAMED_ENUM(PropType, None, Grenade = 3001, Electric, Rocket, HeavyGun, Unlimited, Painkiller, BaseballBat, AT4Rocket,
           RG6, WLKM);
// Not interchangeable with GunType by a cast: Sniper is 2 here and 0 there.
NAMED_ENUM(ArsenalType, Rifle = 1, Sniper, Goods);
// WeaponValues::ValueOf uses these as array positions, from Damage at 0 to Headshoot at 6.
NAMED_ENUM(GunPropertiesType, Damage, Clip, ReloadRate, StabilizeValue, ZoomSpeed, FireRate, Headshoot);

NAMED_ENUM(PlayerType, John = 10001, Alice, Blake, Hawkins, Carter);
NAMED_ENUM(Talent, KeyAward = 10001, HeadGoldFew, HeadGoldMore, MeleeDamge);
NAMED_ENUM(PlayerPart, Pelvis, LeftHips, LeftKness, LeftFoot, RightHips, RightKness, RightFoot, LeftArm, LeftElbow,
           RightArm, RightElbow, MiddleSpine, Head, Cap, None);
NAMED_ENUM(RoleViewEnum, Scene, Frends, GameReady);

NAMED_ENUM(MoveType, LowWalk, HightWalk, LowRun, HightRun);
NAMED_ENUM(StartMotionType, Stand, ClimbCar, ClimbHole, Down);

NAMED_ENUM(GuideType, None, GuideRifle, GuideGrenade, GuideElectirc, GuideBaseballBat, GuideUnlimited);
NAMED_ENUM(PopupType, ToBox, ToWeaponPacks, ToShootgunSkin, ToNewPlayerPacks, ToRoleAlice);

NAMED_ENUM(AssetModelType, Gold, Diamond, Key, Star, Coucher);
NAMED_ENUM(PacksName, WeaponPacks = 10001, NewPlayerPacks, AttackPacks, LifePacks, GoldBenelliM4Packs = 10007);
NAMED_ENUM(AdsType, Inster = 10001, AllAds);
NAMED_ENUM(RewardType, None, Ads, Share);
// GameConfig::GetRewardType picks its rule by this order.
NAMED_ENUM(RewardPoint, Reward_multiply, Reward_fixed, Reward_upgrade, Reward_skin, Reward_key);

NAMED_ENUM(LanguageModel, Main, Chapter, Weapon, Zombie, Skin, Level, Role, Store);
NAMED_ENUM(LanguageType, Chinese, English, ChineseTraditional, Japenese, French, Russian);

// The identifier by which tables and saves know a weapon, prop, character, talent or pack.
template <NamedEnum E>
std::string IdOf(E value) {
  // GunName::M24 gives "2003". John, KeyAward and WeaponPacks all give "10001", so an identifier
  // is unique only within its own kind.
  return std::to_string(static_cast<int>(value));
}

}  // namespace game
