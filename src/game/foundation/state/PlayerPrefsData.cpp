/*
 * Builds sums, once-only flags, dates, lists and daily resets on the plain preference store.
 * Nothing is cached, so each call reads what was last set.
 */
#include "game/foundation/state/PlayerPrefsData.h"

#include <limits>

#include "engine/core/Strings.h"
#include "engine/platform/WallClock.h"

namespace game {

int PlayerPrefsData::AddInt(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647 instead of
  // overflowing.
  const int sum = int(std::clamp<std::int64_t>(std::int64_t(GetInt(key)) + amount, Limits::min(), Limits::max()));
  SetInt(key, sum);
  return sum;
}

bool PlayerPrefsData::SetFlag(std::string_view key) {
  if (HasKey(key)) return false;
  SetString(key, "True");
  return true;
}

DateTime PlayerPrefsData::GetOrSetDate(std::string_view key, DateTime first) {
  if (!GetDate(key)) SetDate(key, first);
  // Read back, so that the first call gives the date as later calls will.
  return GetDate(key).value_or(first);
}

std::vector<std::string> PlayerPrefsData::GetList(std::string_view key) { return Split(GetString(key), ','); }

void PlayerPrefsData::AddToList(std::string_view key, const std::string& id) {
  // Adding 3, 7 and 3 again gives "3,7". An identifier must hold no comma, or it would be split in
  // two.
  if (!Contains(GetList(key), id)) SetString(key, HasKey(key) ? GetString(key) + "," + id : id);
}

bool PlayerPrefsData::TurnDay(std::string_view key) {
  const int today = DayOfMonth(WallClock::Now());
  // A missing key reads as 0, which is no day of a month, so the first call gives true.
  if (GetInt(key) == today) return false;
  SetInt(key, today);
  return true;
}

void PlayerPrefsData::InitPlayerPrefs() {
  if (!HasKey(PlayerPrefsConfig::LEVEL)) SetInt(PlayerPrefsConfig::LEVEL, 0);
  GetOrSetDate(PlayerPrefsConfig::FIRST_OPEN_TIME, WallClock::Today());
  if (TurnDay("TodayNum")) RestLimit();
}

void PlayerPrefsData::RestLimit() {
  for (const char* counter : {"BuyLivePacksCount", "BuyAttackPacksCount", "BuyGoldPacksCount", "CostReviveCount",
                              "BuyDiamondPacksCount", "TodayReviveCount"}) {
    SetInt(counter, 0);
  }
}

}  // namespace game
