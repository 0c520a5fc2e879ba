#pragma once

#include <optional>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "game/foundation/Types.h"

namespace game {

namespace PlayerPrefsConfig {

inline const std::string LEVEL = "Level";
inline const std::string FIRST_OPEN_TIME = "FistOpenTime";
inline const std::string TODAY_COMPLETE_SIGNIN = "FinishSignIn";
inline const std::string NEW_PLAYER_PACKS = "NewPlayerPacks";
inline const std::string WEAPON_PACKS = "WeaponPacks";
inline const std::string GOLD_BENELLIM4_PACKS = "GoldBenelliM4Packs";
inline const std::string GOLD_PACKS_COUNT = "BuyGoldPacksCount";
inline const std::string DIAMOND_PACKS_COUNT = "BuyDiamondPacksCount";
inline const std::string TODAY_REVIVE_COUNT = "TodayReviveCount";

}  // namespace PlayerPrefsConfig

// The game's side of the preference store. The keys are listed in docs/data.md.
struct PlayerPrefsData {
  static int GetInt(std::string_view key, int fallback = 0) { return Preferences::GetInt(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0) { return Preferences::GetFloat(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return Preferences::GetString(key, fallback);
  }
  static void SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }
  static bool HasKey(std::string_view key) { return Preferences::Has(key); }
  static void DeleteKey(std::string_view key) { Preferences::Delete(key); }
  static void DeleteAll() { Preferences::DeleteAll(); }

  // Gives the new value.
  static int AddInt(std::string_view key, int amount);

  // Sets a once-only flag. True the first time.
  static bool SetFlag(std::string_view key);

  // A date that cannot be read counts as absent.
  static std::optional<DateTime> GetDate(std::string_view key) { return ParseDateTime(GetString(key)); }
  static void SetDate(std::string_view key, DateTime date) { SetString(key, FormatDateTime(date)); }
  static DateTime GetOrSetDate(std::string_view key, DateTime first);

  // Identifiers joined by commas. The empty text is the list of one empty identifier, which props have as their skin.
  static std::vector<std::string> GetList(std::string_view key);
  static void AddToList(std::string_view key, const std::string& id);

  // Stores today's day of the month under the key. True when another day was there.
  static bool TurnDay(std::string_view key);

  // Once a launch: the first run's keys, and the daily reset when it is due.
  static void InitPlayerPrefs();
  static void RestLimit();
};

}  // namespace game
