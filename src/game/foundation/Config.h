#pragma once

#include <array>
#include <string>

namespace game {

struct CoucherData {
  int Time;  // minutes to wait before the claim
  int Count;
};

namespace Config {

// The levels at which things are given or taught.
inline constexpr int GUIDE_UNLOCK_WEAPON = 11;
inline constexpr int GUIDE_OPEN_TREASURE = 8;
inline constexpr int GUIDE_CHANGE_GUN = 12;
inline constexpr int UNLOCK_SNIPER = 5;
inline constexpr int UNLOCK_FIRE_BOTTLE = 8;  // the electric field
inline constexpr int UNLOCK_BASEBALL_BAT = 6;
inline constexpr int UNLOCK_PAINKILLER = 9;
inline constexpr int UNLOCK_GAME_READY = 6;
inline constexpr int SHOW_INSTER_ADS = 3;
inline constexpr int SIGNIN_POPUP_IN_LEVEL = 5;
inline constexpr int GIVE_MP5_SKIN = 2;
inline constexpr int GIVE_98K_SKIN = 9;
inline const std::string MP5_SKIN_ID = "100102";
inline const std::string KAR98K_SKIN_ID = "10018";
inline constexpr int UNLOCK_GIVE_COUNT = 5;  // charges that come with a new prop

// Tutorials in the middle of a level start this many seconds into their wave.
inline constexpr int UNLOCK_GRENADE_LEVEL = 3;
inline constexpr int UNLOCK_GRENADE_WAVE = 2;
inline constexpr int UNLOCK_GRENADE_TIME = 8;
inline constexpr int UNLOCK_UNLIMITED_LEVEL = 12;
inline constexpr int UNLOCK_UNLIMITED_WAVE = 3;
inline constexpr int UNLOCK_UNLIMITED_TIME = 5;

// Hours of discount.
inline constexpr int LIMIT_TIME_NEWPLAYERPACKS = 24;
inline constexpr int LIMIT_TIME_WEAPONPACKS = 72;
inline constexpr int LIMIT_TIME_LIFEPACKS = 48;
inline constexpr int LIMIT_TIME_GOLDBENELLIM4PACKS = 48;

// First and last level of each pop-up.
inline constexpr std::array TO_NEWPLAYER_PACKS{6, 12};
inline constexpr std::array TO_GOLD_BEN4_PACKS{13, 20};
inline constexpr std::array TO_ROLE_ALICE{21, 30};
inline constexpr std::array TO_GOLD_AK_PACKS{31, 40};

inline constexpr int SIGN_IN_MAX_DAY = 14;
inline constexpr std::array REVIVE_COST_DIAMOND{20, 50, 100, 200};  // the last is for every further revive of a day
inline constexpr std::array<CoucherData, 10> COUCHER_LIST{
    {{0, 18}, {1, 24}, {1, 36}, {2, 48}, {5, 54}, {5, 66}, {5, 77}, {10, 88}, {10, 100}, {15, 155}}};

// Editions.
inline constexpr int IAP = 1;
inline constexpr int HARMONY = 0;
inline constexpr bool HAS_IAP = true;
inline constexpr bool HAS_HARMONY = false;
inline const std::string HARMONY_ZOMBIE_COLOR = "#204815";

}  // namespace Config

inline constexpr int kLevelsPerChapter = 10;
inline constexpr int ChapterOf(int level) { return (level + kLevelsPerChapter - 1) / kLevelsPerChapter; }

}  // namespace game
